#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/networks/relay/RelayEvent.h"

namespace brixo {

/// What one of the twin plugins reports. Full-screen clicks are raised on the plugin's thread, banner clicks as
/// `bannerClick` says, and all else on the main thread.
struct TwinEvents {
  using Plain = RelayEvent<>;
  /// With the plugin's error text.
  using Failure = RelayEvent<std::string>;
  /// With precisionType, currencyCode and valueMicros.
  using Paid = RelayEvent<int, std::string, int64_t>;

  explicit TwinEvents(Delivery bannerClick) : bannerClick(bannerClick) {}

  /// Takes a callback that comes as a message. Answers whether it knows the method.
  bool onMessage(std::string_view method, const std::string& text) const;

  const Delivery bannerClick;
  Plain onBNLoaded, onBNClose, onBNOpen, onBNClick, onBNImpression;
  Plain onInterstitialLoaded, onInterstitialShowed, onInterstitialClick, onInterstitialDismissed,
      onInterstitialImpresstion;
  Plain onRewardLoaded, onRewardShowed, onRewardClick, onRewardDismissed, onRewardImpresstion, onRewardReward;
  Failure onBNLoadFail, onInterstitialLoadFail, onInterstitialFailedToShow, onRewardLoadFail, onRewardFailedToShow;
  Paid onBNPaid, onInterstitialPaid, onRewardPaid;
};

} // namespace brixo
