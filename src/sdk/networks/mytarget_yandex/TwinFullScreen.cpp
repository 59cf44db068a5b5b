/*
 * Loads and shows the full-screen ads of one format. A load walks the units through the plugin's
 * failure events; after the last unit it pauses and tries again until the permitted number of
 * passes is used up. The placement record holds the state and the callbacks, and `request_` keeps
 * a delayed retry from interfering with a newer request. Showing is left to `show_`, which is told
 * of the plugin's display, failure, reward and close events.
 */
#include "sdk/networks/mytarget_yandex/TwinFullScreen.h"

#include "sdk/ads/AdsHelper.h"
#include "sdk/analytics/AppsFlyerHelperScript.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/Whereabouts.h"

namespace brixo {
namespace {
constexpr float pauseBetweenPasses = 1;
}

using enum AD_State;

TwinFullScreen::TwinFullScreen(AdsBase& adapter, const TwinTraits& traits, FullScreenShow::Kind kind, bool& adsIsClick)
    : adapter_(adapter),
      traits_(traits),
      isRewarded_(kind == FullScreenShow::Kind::Rewarded),
      adsIsClick_(adsIsClick),
      show_(adapter, kind, traits.word) {}

void TwinFullScreen::rebuild(const std::string& ids) {
  // A retry still waiting holds the old placement; the new number makes it give up.
  ++request_;
  const FullRecord earlier = show_.record();
  AdsBase::setOnlyPlacement(isRewarded_ ? adapter_.dicPLGift : adapter_.dicPLFull, placementName(), ids);
  if (!earlier) return;
  const FullRecord placement = show_.record();
  // An ad may be on the screen during a rebuild, and its end has to reach the caller that showed
  // it.
  placement->cbShow = earlier->cbShow;
  placement->showPl = earlier->showPl;
  // The request under way is lost with its units, so its caller goes on to the next network. Posted, because the
  // other adapters are rebuilt right after this one.
  adapter_.postAnswer(std::exchange(earlier->cbLoad, nullptr), AD_LOAD_FAIL);
}

bool TwinFullScreen::canServe() const { return show_.record() && adapter_.advhelper && traits_.relay(); }

void TwinFullScreen::load(const std::string& pl, AdCallBack cb) {
  if (!canServe()) return answer(cb, AD_LOAD_FAIL);
  const FullRecord placement = show_.record();
  if (placement->isloaded || placement->isLoading) return;
  // During the pause between passes `isLoading` is false, so a new request gets this far. Without
  // the new number, the waiting retry would start a second attempt beside it.
  ++request_;
  placement->countLoad = placement->adECPM.idxCurrEcpm = 0;
  placement->cbLoad = std::move(cb);
  placement->setSetPlacementLoad(pl);
  tryLoad(placement);
}

void TwinFullScreen::tryLoad(const FullRecord& placement) {
  if (!placement->adECPM.current()) placement->adECPM.idxCurrEcpm = 0;
  const AdUnit unit = placement->adECPM.current();
  // With units A and B and `toTryLoad` at 2, A and B fail, then B is tried once more with
  // `countLoad` at 1. After that failure `countLoad` reaches 2 and the caller gets its answer.
  if (!unit || placement->countLoad >= adapter_.toTryLoad || !canServe())
    return answerOnce(placement->cbLoad, AD_LOAD_FAIL);
  // Set before the reports, because `attribute` reads the unit from this member.
  idLoad_ = unit->adsId;
  AdsHelper::onAdLoad(placement->loadPl, show_.format(), idLoad_, traits_.word);
  FIRhelper::logAdEvent(eventNames().attempt);
  attribute("ads_load", "", "");
  placement->isLoading = true;
  placement->isloaded = false;
  isRewarded_ ? traits_.relay()->loadGift(idLoad_) : traits_.relay()->loadFull(idLoad_);
}

/// Reports the result and notes it in the placement, which it answers if there is one.
FullRecord TwinFullScreen::endAttempt(bool isLoaded) const {
  // Logged even if there is no placement to note the result in.
  FIRhelper::logAdEvent(isLoaded ? eventNames().loaded : eventNames().failed);
  attribute("ads_load_result", "", isLoaded ? "1" : "0");
  FullRecord placement = show_.record();
  if (!placement) return nullptr;
  AdsHelper::onAdLoadResult(placement->loadPl, show_.format(), idLoad_, traits_.word, isLoaded ? traits_.word : "",
                            isLoaded);
  placement->isLoading = false;
  placement->isloaded = isLoaded;
  return placement;
}

void TwinFullScreen::onLoaded() {
  const FullRecord placement = endAttempt(true);
  if (!placement) return;
  placement->countLoad = 0;
  // Answered last, so that the callback finds the placement already marked as loaded.
  answerOnce(placement->cbLoad, AD_LOAD_OK);
}

void TwinFullScreen::onLoadFailed() {
  const FullRecord placement = endAttempt(false);
  if (!placement) return;
  AdECPMs& units = placement->adECPM;
  // An empty list also ends up here, as 0 + 1 >= 0; the retry then finds no unit and answers with
  // a failure.
  if (units.idxCurrEcpm + 1 >= std::ssize(units.list)) return retryAfterPause(placement);
  ++units.idxCurrEcpm;
  tryLoad(placement);
}

void TwinFullScreen::retryAfterPause(const FullRecord& placement) {
  const auto retry = [this, placement, request = request_] {
    // The number was copied when the retry was queued, so any later request or rebuild makes the
    // two differ.
    if (request != request_) return;
    ++placement->countLoad;
    tryLoad(placement);
  };
  adapter_.post(retry, pauseBetweenPasses);
}

bool TwinFullScreen::show(const std::string& pl, float timeDelay, AdCallBack cb) {
  // If canServe refuses, `cb` isn't called and the returned false is the only answer.
  if (!canServe() || !show_.show(pl, timeDelay, std::move(cb), "", [this] { display(); })) return false;
  const FullRecord placement = show_.record();
  placement->countLoad = 0;
  // Once cleared, a load for the next ad is no longer dropped as superfluous, and `clear` leaves
  // the plugin alone.
  if (traits_.clearsLoadedAtShow) placement->isloaded = false;
  return true;
}

/// The plugin follows a refusal with its callback, so its answer is not needed.
void TwinFullScreen::display() {
  TwinIF* relay = traits_.relay();
  // Takes the same path as a failure reported by the plugin, so `show_` hears of it either way.
  if (!relay) return onDisplayFailed("the relay is missing");
  isRewarded_ ? relay->showGift() : relay->showFull();
}

void TwinFullScreen::clear() {
  const FullRecord placement = show_.record();
  // The mark is cleared in the same step, so a second call does nothing. An ad that is still
  // loading isn't touched.
  if (!placement || !std::exchange(placement->isloaded, false)) return;
  if (TwinIF* relay = traits_.relay()) isRewarded_ ? relay->clearCurrGift() : relay->clearCurrFull();
}

void TwinFullScreen::onDisplayed() {
  // A newly displayed ad starts without a counted click, whichever format the last click belonged
  // to.
  adsIsClick_ = false;
  const FullRecord placement = show_.record();
  if (placement && isRewarded_) placement->countLoad = 0;
  show_.onDisplayed();
  FIRhelper::logAdEvent(eventNames().displayed);
  attribute("ads_impression", showName(), "");
}

void TwinFullScreen::onClicked() {
  const std::string pl = showName();
  // A show name of fewer than two characters, such as an empty one, is replaced by the format's
  // default placement name.
  show_.reportClick(pl.size() > 1 ? pl : placementName(), idLoad_, traits_.word, adsIsClick_);
}

void TwinFullScreen::onDismissed() {
  if (const FullRecord placement = show_.record()) placement->countLoad = 0;
  // Told even if the placement is gone, so that the show is brought to its end.
  show_.onClosed(idLoad_, traits_.word);
}

std::string TwinFullScreen::showName() const {
  const FullRecord placement = show_.record();
  // Without a placement, the report falls back on the current one from `whereabouts`.
  return placement ? placement->showPl : whereabouts().currPlacement;
}

void TwinFullScreen::attribute(const char* event, const std::string& pl, const char* status) const {
  AppsFlyerHelperScript::logAdEvent(event, pl, show_.format(), idLoad_, traits_.word, status);
}

} // namespace brixo
