#pragma once

#include "sdk/ads/control/Collaborator.h"
#include "sdk/ads/fullscreen/ShowRequest.h"

namespace brixo {

/// What an ad is to its request.
enum class AdRole { Interstitial, NativeInterstitial, Rewarded, PreferredRewarded, Chained };

/// Follows full-screen ads from their start to their close: it relays their states to the caller, and watches for the
/// ones that never report.
class RunningShows : public Collaborator {
public:
  using Collaborator::Collaborator;

  /// The callback for one ad. It passes on one reward and one ending at most, whatever the network sends.
  AdCallBack handlerFor(const Request& request, AdRole role);
  /// An ad of the request has started.
  void begin(const Request& request, AdRole role);

  void onPause(bool paused);
  /// Whether the app was left under an ad whose close has not come since.
  bool mayHaveLostClose() const { return statuschekAdsFullCloseErr == LeftInBackground; }
  /// Ends such a request as if its close had come.
  void waitStatusAdsCloseErr();
  // The interstitial twins of the rewarded ad's watchdog. Nothing arms them.
  void waitCheckCbFullErr();
  void waitStatusAdsShowErr();

  enum CloseWatch { Idle, OnScreen, LeftInBackground };
  CloseWatch statuschekAdsFullCloseErr = Idle;
  /// The kind code of the last first ad.
  int currTypeFullGiftShow = -10000;

private:
  void onState(const Request& request, AdRole role, AD_State state);
  void onEnd(const Request& request, AdRole role, AD_State state);
  void onclickCloseFullGift(const Request& request, bool isFull2);
  void finish(ShowRequest& request, AD_State state);
  void showTransFullGift();
  void waitCheckCbGiftErr(ShowRequest& request);
  static void reportMissing(ShowRequest& request);

  /// The latest interstitial request, and the latest whose close is watched.
  Request lastFull_, watched_;
};

} // namespace brixo
