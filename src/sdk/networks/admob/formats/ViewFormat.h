#pragma once

#include "sdk/networks/admob/formats/AdmobFormat.h"
#include "sdk/networks/admob/formats/UnitWalk.h"
#include "sdk/networks/admob/formats/ViewRows.h"

namespace brixo {

/// A banner, or a native ad in a banner's place. The plugin is told of a show before anything has loaded, and puts the
/// ad up when it has one.
class ViewFormat : public AdmobFormat, public UnitWalk {
public:
  ViewFormat(AdmobHost host, const ViewRow& row)
      : AdmobFormat(row.format.typeAds), UnitWalk(host, row.format), view_(row) {}

  void load(Text pl, AdCallBack cb) { load(view_.lookUp(host_.adapter, pl), pl, std::move(cb)); }
  void tryLoad(const AdRecord& record, int adPos = 1) override;
  /// Answers whether a loaded ad went on the screen. Otherwise `cb` hears how the load ends.
  bool show(Text pl, const ViewTerms& terms, AdCallBack cb);
  void hide();
  /// Hides it, and lets the next load request a new ad.
  virtual void destroy();

  /// Loads from the first unit again, a moment of game time from now.
  void waitLoadNext(const ViewRecord& record) { host_.adapter.startRoutine(reload(record)); }
  /// Once a frame: reloads the placement when the format's clock reaches `seconds`.
  void tickReload(const ViewRecord& record, int seconds, std::string_view debugLine);

protected:
  /// Advances a running clock, and stops it when it reaches `seconds`. Below 5 seconds a clock is switched off.
  static bool runsOut(float& clock, int seconds);

  void handle(PluginCallback callback, Report report) override;
  void onLoaded(Report report) override;
  std::vector<ViewRecord> records() const;
  ViewRecord viewNamed(std::string_view name) const;
  float& clock() { return host_.state.*view_.clock; }

  /// No placement is wanted on the screen any more.
  virtual void withdraw();
  /// A show has found an ad to put up.
  virtual void onAdFound() {}
  /// An ad has loaded for a placement that is wanted on the screen.
  virtual void onLoadedOnScreen() {}
  /// The controller hears of a success, or from the queue that the last unit has failed.
  virtual void reportLoadOk();
  virtual void reportExhausted(AdPlacementView& record);

private:
  void load(const AdRecord& record, Text pl, AdCallBack cb) override;
  int loadedState(const AdPlacementBase& record) const override { return record.adECPM.firstLoaded() ? 1 : 0; }
  void onLoadFailed(Report report) override;

  Routine reload(ViewRecord record);
  void putUp(AdPlacementView& record);
  bool isDueForReload(const AdECPMItem& unit) const;
  void markLoaded(AdPlacementView& record, Text adsId);
  void onImpression(AdPlacementView& record);

  bool isBannerStep() const { return view_.role != ViewRow::Role::None; }
  /// Its id among the controller's banners.
  int bannerId() const;

  const ViewRow& view_;
};

} // namespace brixo
