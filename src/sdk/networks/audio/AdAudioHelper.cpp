/*
 * Decides whether an audio ad is due and which unit gets the turn. onCreate registers and wakes
 * the units, then onStart reads the settings and fills the turn list. Each show asks dueUnit,
 * which checks the interval, the count and the switch; units report back through onShowAd to
 * restart the interval.
 */
#include "sdk/networks/audio/AdAudioHelper.h"

#include "base/Log.h"
#include "engine/content/Register.h"
#include "sdk/core/SdkUtil.h"

namespace brixo {
namespace {
bool areAudioAdsOn() { return prefs().getInt("cf_adaudio_enable", 1) == 1; }
} // namespace

REGISTER_COMPONENT(AdAudioHelper);

void AdAudioHelper::onCreate() {
  // A duplicate leaves before it registers any unit; onStart makes the same check.
  if (!claimInstance()) return node().destroy();
  registerSources(&BaseAdAudio::typeAdAudio);
  tellAll(&BaseAdAudio::onAwake);
  listenForConsent();
  node().keepAcrossScenes();
}

void AdAudioHelper::onStart() {
  if (!isInstance()) return;
  CfCountShowAudioMob = prefs().getInt("cf_count_show_aodiomob", 3);
  initListAdAu(prefs().getText("cf_list_adaudio", "0,1,0"));
  tellAll(&BaseAdAudio::onHelperStart);
}

void AdAudioHelper::initListAdAu(const std::string& list) {
  logLine("corvelkit: adau AdAudioHelper initListAdAu={}", list);
  // Clearing comes first, so the list stays empty when audio ads are off.
  ListTypeAdUse.clear();
  if (areAudioAdsOn()) appendTurns(list);
}

void AdAudioHelper::show(Ref<Canvas> canvas, Ref<Box> rect) {
  if (BaseAdAudio* unit = dueUnit(0)) unit->show(canvas, rect);
}

void AdAudioHelper::show(int xOffset, int yOffset, int size) {
  // The count must exceed the limit: with the default of 3 it takes 4, while the canvas variant
  // needs only 1. A stored cf_adaudio_cofull replaces both defaults.
  if (BaseAdAudio* unit = dueUnit(3)) unit->show(xOffset, yOffset, size);
}

BaseAdAudio* AdAudioHelper::dueUnit(int defaultCountFull) {
  const int shown = prefs().getInt("count_full_4_point", 0, 0),
            toExceed = prefs().getInt("cf_adaudio_cofull", defaultCountFull);
  logLine("corvelkit: adau AdAudioHelper show cofuu={0}, cf={1}", shown, toExceed);
  AdAudioHelper* helper = Find();
  if (!helper) return nullptr;
  const bool isTime = helper->hasIntervalPassed();
  // The turn index is handed over only when all three conditions hold, so a refused show leaves it
  // alone.
  if (isTime && toExceed < shown && areAudioAdsOn())
    return helper->firstThat(helper->idxShow, std::mem_fn(&BaseAdAudio::isShow));
  logLine("corvelkit: adau AdAudioHelper show cf time={0}", text::boolean(isTime));
  return nullptr;
}

bool AdAudioHelper::hasIntervalPassed() const {
  // The default of 90 seconds gives 90000 ms, multiplied in 64 bits. tShowAd starts at 0, so the
  // first show need not wait.
  return SdkUtil::CurrentTimeMilis() - tShowAd >= int64_t{1000} * prefs().getInt("cf_adaudio_deltatime", 90);
}

void AdAudioHelper::hide() {
  if (Exists()) Instance().tellAll(&BaseAdAudio::hideAds);
}

void AdAudioHelper::close() {
  if (Exists()) Instance().tellAll(&BaseAdAudio::close);
}

// Closing lands here too, so the wait is counted from the later of show and close.
void AdAudioHelper::onShowAd(const BaseAdAudio&) { tShowAd = SdkUtil::CurrentTimeMilis(); }

} // namespace brixo
