#pragma once

#include "sdk/ads/control/Collaborator.h"

namespace brixo {

/// AdMob's classic collapsible banner. Whenever it may not or cannot show, the normal banner is asked for.
class CollapsibleBanner : public Collaborator {
public:
  using Collaborator::Collaborator;

  /// True when it shows or waits to.
  bool showBannerCollapse(std::string placement, const BannerOptions& options);
  void loadBannerCollapse(std::string placement, const BannerOptions& options);
  void replayWaiting();

  // These also hold for the native collapsible banner.
  bool isAllowed() const { return (cf.fullFlagFor2vscl & 4) != 0; }
  static int64_t secondsSinceShown(const AdCfPlacement& rule) {
    return SdkUtil::CurrentTimeMilis() / 1000 - rule.timeShow;
  }
  static void stampShown(AdCfPlacement& rule) { rule.timeShow = SdkUtil::CurrentTimeMilis() / 1000; }

private:
  void remember(const std::string& placement, const BannerOptions& options);
  bool passes(AdCfPlacement& rule, int level);
  int neededRequests(int level) const;
  void show(const std::string& placement, const BannerOptions& options, AdCfPlacement& rule);
  bool fallBack(const std::string& placement, BannerOptions options);

  /// Requests since the last show. It begins high, so that the first one passes.
  int deltaloverCountCl = 100;
  bool isWaitShowCollapseBanner = false;
};

} // namespace brixo
