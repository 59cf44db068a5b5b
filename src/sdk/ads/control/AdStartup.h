#pragma once

#include "sdk/ads/control/Collaborator.h"

namespace brixo {

/// Starts the networks and makes the first loads of a run.
class AdStartup : public Collaborator {
public:
  using Collaborator::Collaborator;

  void create();
  void start();
  void tick();

  void wrapperInitAds();
  Routine waitIosInitAds();
  void initAds();
  void onAdsInitSuc();
  /// When interstitials begin late, their first load waits until 30 seconds before.
  void planFirstInterstitial();

  /// The adapters have been told to start.
  bool isinitCall = false;
  /// They count as started: MAX has said so, or 7 seconds have passed.
  bool isInitSuc = false;

private:
  Routine loadStart();
  void loadFirstOpenAd();
  bool isFullStartNear() const;

  bool isCheckLoadFullStart = false;
};

} // namespace brixo
