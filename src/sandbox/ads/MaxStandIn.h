#pragma once

#include <map>
#include <set>
#include <string>

#include "base/Service.h"
#include "platform/MaxSdk.h"
#include "sandbox/ads/AdStage.h"
#include "sandbox/ads/SandboxBanner.h"

namespace brixo {

/// The MAX SDK. Its calls are traced as "max" lines.
class MaxStandIn : public StandIn, public MaxSdk {
public:
  explicit MaxStandIn(Sandbox& sandbox);

  void setExtra(Text key, Text value) override;
  void setKey(Text sdkKey) override;
  void initialize(const std::vector<std::string>& units) override;
  std::string countryCode() override;
  bool isTablet() override;
  void setUnitExtra(Format format, Text unit, Text key, Text value) override;
  void load(Format format, Text unit) override;
  void show(Format format, Text unit) override;

  void createBanner(Text unit, BannerPosition position) override;
  void setBannerWidth(Text unit, float points) override;
  void moveBanner(Text unit, BannerPosition position) override;
  void showBanner(Text unit) override;
  void hideBanner(Text unit) override;
  void destroyBanner(Text unit) override;
  Rect bannerLayout(Text unit) override;

private:
  struct BannerUnit {
    /// Absent until the banner is created, and again once it is destroyed.
    Ref<SandboxBanner> view;
    BannerPosition position = BannerPosition::BottomCenter;
    float width = 320;
    bool isAdaptive = false, isWanted = false, isLoaded = false, isPaid = false;
  };

  void raise(Format format, Happening happening, Text unit, Text error = "");
  void loadBanner(Text unit);
  void onBannerResult(Text unit, bool isFilled);
  void refreshBannerLater(Text unit, double seconds);
  void updateBanner(Text unit);
  /// The action, for as long as the unit keeps the banner that it has now.
  auto whileBannerLives(Text unit, auto action);

  Sandbox& sandbox_;
  AdStage& stage_;
  bool isStarted_ = false;
  std::set<std::string> loaded_;
  std::set<Format> onScreen_;
  std::map<std::string, BannerUnit> banners_;
  Provided<MaxSdk> provided_{*this};
};

} // namespace brixo
