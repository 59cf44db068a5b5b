#pragma once

#include "sdk/ads/control/Collaborator.h"

namespace brixo {

/// Decides on the requests for normal and rectangle banners, and keeps those that must wait.
class BannerController : public Collaborator {
public:
  using Collaborator::Collaborator;

  void showBanner(std::string placement, const BannerOptions& options);
  void loadBanner(std::string placement, const BannerOptions& options);
  void showBannerRect(std::string placement, const RectBannerOptions& options);
  void hideBanner(bool isOnlyBn);
  void destroyBanner();
  void hideOtherBanner(int typeAdsShow);
  void prebannerwhenCloseNtCl();

  /// Asks again for what waited for the networks to start.
  void replayWaiting();
  /// Asks again for the last banner.
  void replay(int flagCollapse);
  /// Looks every 5 seconds whether a request that came too early may be served.
  void tick(float seconds);

  /// Hides the backdrop, as every request does, and answers whether banners are blocked.
  bool isRefused() const;
  /// AdMob's adapter, which alone serves the special banners; null without one.
  AdsBase* admob() const { return ads.adsAdmobMy.get(); }

  /// A classic collapsible banner is wanted, so a normal one that loads is hidden again.
  bool bnIsCl = false;

private:
  void remember(const std::string& placement, const BannerOptions& options);
  bool hasPlayedEnough() const;
  bool mayCollapse(const AdCfPlacement* rule, int level) const;
  void serve(const std::string& placement, const BannerOptions& options);
  bool showNativeCollapsible(const std::string& placement, const BannerOptions& options);
  void stopWanting();

  bool isWaitShowBanner = false, isWaitShowRectBanner = false;
  bool isPreBannerWhenCloseNtCl = false;
  /// Seconds since the last look; below 0 when no request waits.
  float bnIsWaitSessionAndStart = -1;
};

} // namespace brixo
