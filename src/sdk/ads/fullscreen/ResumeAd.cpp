/*
 * Tries to show an ad when the player comes back, and freezes the game once one has started. The
 * settings choose between the app-open format and an interstitial, and which goes first. An
 * app-open ad ends through endAppOpenAd and an interstitial through its state callback; both
 * release the freeze.
 */
#include "sdk/ads/fullscreen/ResumeAd.h"

#include "sdk/core/AdClickGate.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/GameFreeze.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/WaitOverlays.h"
#include "sdk/core/Whereabouts.h"

namespace brixo {

void ResumeAd::decide(AdsHelper& ads) {
  if (!isAllowed(ads) || ads.count4AdShowing() > 0 || !show(ads)) return;
  tShowAppOpenAd = SdkUtil::CurrentTimeMilis();
  gameFreeze().freeze();
  waitOverlays().showWait4ShowFull();
  AdsProcessCB::Instance().Enqueue([] { waitOverlays().closeWaitShowFull(); }, 5);
}

/// A withheld permission costs one return only.
bool ResumeAd::isAllowed(const AdsHelper& ads) const {
  // Tested first, so a return that comes too early does not use up the withheld permission below.
  if (SdkUtil::CurrentTimeMilis() - tShowAppOpenAd < ads.currConfig->OpenAdDelTimeOpen) return false;
  return ads.isShowOpenAds(false) > 0 && std::exchange(isAlowShowAppOpenAd, true);
}

bool ResumeAd::show(AdsHelper& ads) {
  switch (ads.currConfig->OpenAdShowtype) {
    case 0: return showOpenFormat(ads);
    case 2: return showOpenFormat(ads) || showInterstitial(ads, 0, true);
    case 3: return showInterstitial(ads, 0) || showOpenFormat(ads);
    default: return showInterstitial(ads, 0);
  }
}

bool ResumeAd::showOpenFormat(AdsHelper& ads) {
  // A kind other than 0 puts an interstitial of that kind in place of the app-open format.
  if (const int kind = ads.currConfig->OpenAdFlagOpenFormat; kind != 0) return showInterstitial(ads, kind);
  if (!GameHelperAndroid::showAppOpenAd()) {
    // Nothing could be shown, so an ad is requested for a later return.
    GameHelperAndroid::loadAppOpenAd(ads.OpenAdIdAndroid);
    return false;
  }
  AdsHelper::onAdShowStart(AdsBase::PLFullResume, "openad", "admob", ads.OpenAdIdAndroid);
  return showsAppOpenAd_ = true;
}

bool ResumeAd::showInterstitial(AdsHelper& ads, int typeShowImg, bool loadsAppOpenAfter) {
  const auto onState = [&ads, loadsAppOpenAfter](AD_State state) {
    if (!endsShow(state)) return;
    unfreeze();
    if (loadsAppOpenAfter && ads.currConfig->OpenAdFlagOpenFormat == 0)
      GameHelperAndroid::loadAppOpenAd(ads.OpenAdIdAndroid);
  };
  return ads.showFull(AdsBase::PLFullResume, GameRes::LevelCommon(), FullOptions::plain(typeShowImg, onState));
}

std::string ResumeAd::endAppOpenAd() {
  unfreeze();
  // The flag is cleared as it is read, so a second call without a new app-open ad answers the
  // current placement.
  return std::exchange(showsAppOpenAd_, false) ? AdsBase::PLFullResume : whereabouts().currPlacement;
}

void ResumeAd::unfreeze() {
  waitOverlays().closeWaitShowFull();
  gameFreeze().release();
}

} // namespace brixo
