#pragma once

#include <optional>
#include <string>

#include "platform/MaxSdk.h"
#include "sdk/networks/FullScreenShow.h"

namespace brixo {

/// The interstitials or the rewarded ads of one MAX adapter.
class MaxFullScreen {
public:
  /// What the two formats of an adapter share.
  struct Common {
    bool isAdsInited = false;
    /// A click of the current impression has gone to attribution.
    bool adsIsClick = false;
  };

  MaxFullScreen(AdsBase& adapter, MaxSdk::Format format, Common& common);

  /// A request while an ad is loading or loaded is dropped unanswered.
  void load(const std::string& pl, AdCallBack cb);
  void tryLoad(const FullRecord& placement);
  /// Repeats the last load that came before the SDK was ready.
  void loadWaiting();
  bool show(const std::string& pl, float timeDelay, AdCallBack cb);
  void clear();

  void onLoaded(const MaxAd& ad);
  void onLoadFailed(const MaxAd& ad);
  void onDisplayed() { show_.onDisplayed(); }
  void onDisplayFailed(const MaxAd& ad);
  void onClicked(const MaxAd& ad);
  void onReward() { show_.onReward(); }
  void onHidden(const MaxAd& ad);
  void onRevenue(const MaxAd& ad);

private:
  struct Traits;

  const Traits& traits() const;
  void reportLoadResult(const MaxAd& ad, bool isLoaded) const;
  void logImpressionCounts() const;

  AdsBase& adapter_;
  MaxSdk::Format format_;
  Common& common_;
  FullScreenShow show_;
  std::optional<std::string> plWait_;
  /// The unit that loaded last, which the next show displays.
  std::string idLoaded_;
};

} // namespace brixo
