#pragma once

#include "sdk/networks/admob/formats/ViewFormat.h"

namespace brixo {

/// The banner that opens as a larger view. A plain banner takes its place when it cannot load, and when its
/// placement's rule says so, once it is collapsed or its time is up.
class CollapsibleFormat : public ViewFormat {
public:
  explicit CollapsibleFormat(AdmobHost host) : ViewFormat(host, admobRows::collapsible) {}

  bool show(Text pl, const ViewTerms& terms, AdCallBack cb);
  /// This one really gives up its ads.
  void destroy() override;
  /// Once a frame, for the change to a plain banner.
  void tickChange(const AdsHelper& ads);

private:
  /// What a rule's `flagShow` asks for after the view has collapsed.
  enum Change { ReloadAgain = 1, ToPlainBanner = 2 };
  enum class Status { NothingLoaded, Loaded, Clicked };

  void handle(PluginCallback callback, Report report) override;
  void withdraw() override;
  void onAdFound() override;
  void onLoadedOnScreen() override;
  void reportLoadOk() override { host_.ads()->onBannerLoadOk(host_.adapter.adsType); }
  void reportExhausted(AdPlacementView& record) override;

  void onExpanded(AdsHelper& ads);
  void onCollapsed(AdsHelper& ads, const AdPlacementView& record);
  void changeToPlainBanner(std::string placement, const AdPlacementView& record);

  /// The `flagShow` of the last show's rule; -1 without one.
  int flagChangecl2Nm = 0;
  bool isShowingCollapse = false;
  /// An expansion counts only for an ad that has not been clicked.
  Status statusShowCl = Status::NothingLoaded;
  /// The expanded views that are open.
  int StatusClViewShow = 0;
};

} // namespace brixo
