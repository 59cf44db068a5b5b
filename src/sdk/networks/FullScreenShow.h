#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/ads/adapter/AdsBase.h"
#include "sdk/networks/CloseEcho.h"

namespace brixo {

/// The show of an interstitial or of a rewarded ad, for a network with one placement to a format. The adapter passes
/// its network's events on; this answers the caller, reports to the controller and queues the next load.
class FullScreenShow {
public:
  using Text = const std::string&;

  enum class Kind { Interstitial, Rewarded };

  /// `mediation` is the adapter's word in the reports.
  FullScreenShow(AdsBase& adapter, Kind kind, std::string mediation)
      : adapter_(adapter), isRewarded_(kind == Kind::Rewarded), mediation_(std::move(mediation)) {}

  /// "interstitial" or "rewarded".
  std::string format() const { return isRewarded_ ? "rewarded" : "interstitial"; }
  /// The format's placement, or null.
  FullRecord record() const;

  /// Refuses when nothing is loaded. Otherwise it takes the caller and, after the delay, reports the start for
  /// `reportedUnit` and runs `display`.
  bool show(Text pl, float timeDelay, AdCallBack cb, Text reportedUnit, std::function<void()> display);

  void onDisplayed();
  /// Only the first click since `adsIsClick` was cleared goes to attribution.
  void onClicked(Text unit, Text source, bool& adsIsClick);
  /// The same, under a placement name of the adapter's choice.
  void reportClick(Text pl, Text unit, Text source, bool& adsIsClick) const;
  void onReward();
  void onFailed(Text unit, Text source, Text error);
  void onClosed(Text unit, Text source);

private:
  struct Caller {
    AdCallBack cb;
    std::string placement;
    bool isRewardCom = false, isDisplayed = false;
  };
  enum class Stage { Idle, Asked, OnScreen };

  void closeOvertaken();
  bool isRepeatedClose() const;
  void postEnding(const Caller& caller, AD_State ending);
  void end(const Caller& caller, AD_State ending, Text unit, Text source, Text error);

  AdsBase& adapter_;
  bool isRewarded_;
  std::string mediation_;
  /// Of the show that was accepted last.
  Stage stage_ = Stage::Idle;
  CloseEcho echo_;
  /// The caller of an ad that had not ended when another show was accepted. Until that one is displayed, a reward
  /// and a close are still this caller's.
  std::optional<Caller> overtaken_;
};

} // namespace brixo
