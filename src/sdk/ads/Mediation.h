/*
 * Holds the collaborators of the ad front as plain members of one object, which AdsHelper owns
 * through a pointer. Most receive the front and this object, so each can reach the others through
 * it. They are built in the order of declaration and destroyed in reverse, which makes that order
 * part of the design.
 */
#pragma once

#include "sdk/ads/banner/BannerController.h"
#include "sdk/ads/banner/BannerWaterfall.h"
#include "sdk/ads/banner/CollapsibleBanner.h"
#include "sdk/ads/config/PlacementRules.h"
#include "sdk/ads/control/AdCounters.h"
#include "sdk/ads/control/AdStartup.h"
#include "sdk/ads/control/AdapterRegistry.h"
#include "sdk/ads/control/ConfigInForce.h"
#include "sdk/ads/control/RemoveAdsState.h"
#include "sdk/ads/fullscreen/ChainedFlow.h"
#include "sdk/ads/fullscreen/ChainedRules.h"
#include "sdk/ads/fullscreen/InterstitialFlow.h"
#include "sdk/ads/fullscreen/InterstitialLoader.h"
#include "sdk/ads/fullscreen/InterstitialRules.h"
#include "sdk/ads/fullscreen/RewardedAsInterstitial.h"
#include "sdk/ads/fullscreen/RewardedFlow.h"
#include "sdk/ads/fullscreen/RewardedLoader.h"
#include "sdk/ads/fullscreen/RunningShows.h"
#include "sdk/ads/fullscreen/ShowingState.h"
#include "sdk/ads/native/NativeGate.h"
#include "sdk/ads/waterfall/StepLists.h"

namespace brixo {

/// Everything that works behind AdsHelper.
struct Mediation {
  explicit Mediation(AdsHelper& front) : ads(front) {}

  // Must stay the first member, since the initializers below pass it on.
  AdsHelper& ads;

  AdapterRegistry adapters;
  PlacementRules rules;
  // `*this` is still incomplete here: a constructor that receives it may keep the reference, but
  // must not use members declared further down.
  StepLists lists{ads, *this};
  ConfigInForce config{ads, *this};
  RemoveAdsState removal{ads, *this};
  AdCounters counters{ads, *this};
  AdStartup startup{ads, *this};

  BannerController banners{ads, *this};
  BannerWaterfall bannerWaterfall{ads, *this};
  CollapsibleBanner collapsible{ads, *this};
  NativeGate natives{ads, *this};

  ShowClocks clocks;
  ShowingState showing{ads, *this};
  // GameAdsHelperBridge asks this one, when the app becomes active, whether the close of an ad may
  // have been lost.
  RunningShows shows{ads, *this};
  InterstitialRules fullRules{ads, *this};
  InterstitialLoader fullLoader{ads, *this};
  InterstitialFlow full{ads, *this};
  RewardedAsInterstitial fullRw{ads, *this};
  ChainedRules chainedRules{ads, *this};
  ChainedFlow chained{ads, *this};
  RewardedLoader giftLoader{ads, *this};
  RewardedFlow gift{ads, *this};
};

} // namespace brixo
