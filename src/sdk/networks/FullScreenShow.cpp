/*
 * Follows one ad format from an accepted show to its end, and matches network events, which do not
 * say which show they belong to, with the right caller. show stores the caller in the placement
 * record and moves the stage to Asked; onDisplayed, onReward, onFailed and onClosed then answer
 * it. If a show is accepted before the last one ended, the earlier caller moves to overtaken_ and
 * takes events first until the later ad appears.
 */
#include "sdk/networks/FullScreenShow.h"

#include "sdk/ads/AdsHelper.h"
#include "sdk/analytics/AppsFlyerHelperScript.h"

namespace brixo {

using enum AD_State;

FullRecord FullScreenShow::record() const {
  return isRewarded_ ? adapter_.getPlGift(AdsBase::PLGiftDefault) : adapter_.getPlFull(AdsBase::PLFullDefault, false);
}

bool FullScreenShow::show(Text pl, float timeDelay, AdCallBack cb, Text reportedUnit, std::function<void()> display) {
  const FullRecord placement = record();
  if (!placement || !placement->isloaded) return false;
  if (const Stage earlier = std::exchange(stage_, Stage::Asked); earlier != Stage::Idle) {
    closeOvertaken();
    // Saved before the lines below overwrite the callback and placement name and clear the reward
    // flag.
    overtaken_ = {placement->cbShow, placement->showPl, adapter_.isRewardCom, earlier == Stage::OnScreen};
  }
  if (isRewarded_) adapter_.isRewardCom = false;
  placement->cbShow = std::move(cb);
  placement->setSetPlacementShow(pl);
  // Copies the texts and display, because a delayed start runs after the caller's references may
  // be gone.
  const auto start = [=, this] {
    AdsHelper::onAdShowStart(pl, format(), mediation_, reportedUnit);
    display();
  };
  timeDelay > 0 ? adapter_.post(start, timeDelay) : start();
  return true;
}

void FullScreenShow::onDisplayed() {
  const FullRecord placement = record();
  if (!placement) return;
  echo_.noteDisplayed();
  if (overtaken_ && stage_ == Stage::Idle) { // the later show has failed, so this is the earlier ad
    if (!std::exchange(overtaken_->isDisplayed, true)) adapter_.postAnswer(overtaken_->cb, AD_SHOW);
    return;
  }
  // The later ad is now on screen, so an earlier caller still waiting gets its close here.
  closeOvertaken();
  if (stage_ == Stage::Asked) stage_ = Stage::OnScreen;
  adapter_.postAnswer(placement->cbShow, AD_SHOW);
}

void FullScreenShow::onClicked(Text unit, Text source, bool& adsIsClick) {
  if (const FullRecord placement = record()) reportClick(placement->showPl, unit, source, adsIsClick);
}

void FullScreenShow::reportClick(Text pl, Text unit, Text source, bool& adsIsClick) const {
  AdsHelper::onAdClick(pl, format(), mediation_, source, unit);
  if (std::exchange(adsIsClick, true)) return;
  AppsFlyerHelperScript::logAdEvent("ads_click", pl, format(), unit, mediation_, "");
}

void FullScreenShow::onReward() { (overtaken_ ? overtaken_->isRewardCom : adapter_.isRewardCom) = true; }

void FullScreenShow::onFailed(Text unit, Text source, Text error) {
  const FullRecord placement = record();
  if (!placement) return;
  // With shows A and then B pending, the first failure ends B and leaves the stage Idle; a second
  // one finds it Idle and ends A, unless A was displayed.
  if (std::exchange(stage_, Stage::Idle) == Stage::Idle && overtaken_ && !overtaken_->isDisplayed) {
    return end(*std::exchange(overtaken_, std::nullopt), AD_SHOW_FAIL, unit, source, error);
  }
  end({placement->cbShow, placement->showPl}, AD_SHOW_FAIL, unit, source, error);
}

void FullScreenShow::onClosed(Text unit, Text source) {
  const FullRecord placement = record();
  if (!placement || isRepeatedClose()) return;
  echo_.noteClosed();
  // The stage stays as it is, because the later show is still pending.
  if (const auto earlier = std::exchange(overtaken_, std::nullopt)) return end(*earlier, AD_CLOSE, unit, source, "");
  stage_ = Stage::Idle;
  const bool isEarned = isRewarded_ && std::exchange(adapter_.isRewardCom, false);
  // Taking the callback out of the record keeps a further close from answering the same caller
  // twice.
  end({std::exchange(placement->cbShow, nullptr), placement->showPl, isEarned}, AD_CLOSE, unit, source, "");
}

/// Its close was lost.
void FullScreenShow::closeOvertaken() {
  if (const auto earlier = std::exchange(overtaken_, std::nullopt)) postEnding(*earlier, AD_CLOSE);
}

// If an ad closes and another show is accepted 3 seconds later, a second close before anything
// appears is within the 10 seconds and is ignored, so the new caller keeps waiting.
bool FullScreenShow::isRepeatedClose() const { return stage_ == Stage::Asked && !overtaken_ && echo_.isExpected(); }

void FullScreenShow::end(const Caller& caller, AD_State ending, Text unit, Text source, Text error) {
  const FullRecord placement = record();
  // Clearing isloaded makes show refuse until another load succeeds.
  placement->isLoading = placement->isloaded = false;
  placement->setStateAd4Id(unit, false, false, "");
  postEnding(caller, ending);
  AdsHelper::onAdShowEnd(caller.placement, format(), mediation_, source, unit, ending == AD_CLOSE, error);
  isRewarded_ ? adapter_.onGiftClose(AdsBase::PLGiftDefault) : adapter_.onFullClose(AdsBase::PLFullDefault);
}

void FullScreenShow::postEnding(const Caller& caller, AD_State ending) {
  if (!caller.cb) return;
  if (adapter_.advhelper) adapter_.advhelper->onCloseFullGift(!isRewarded_);
  // The reward verdict is posted ahead of the ending, and a failed show also gets AD_REWARD_FAIL.
  if (isRewarded_) adapter_.postAnswer(caller.cb, caller.isRewardCom ? AD_REWARD_OK : AD_REWARD_FAIL);
  adapter_.postAnswer(caller.cb, ending);
}

} // namespace brixo
