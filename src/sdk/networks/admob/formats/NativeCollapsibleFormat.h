#pragma once

#include "sdk/networks/admob/formats/AdmobFormat.h"
#include "sdk/networks/admob/formats/ListLoad.h"
#include "sdk/networks/admob/formats/ViewRows.h"

namespace brixo {

/// A native ad over the banner's place. The banner is hidden while one is open, and returns after the last.
class NativeCollapsibleFormat : public AdmobFormat {
public:
  using Text = const std::string&;
  using Report = const PluginReport&;

  explicit NativeCollapsibleFormat(AdmobHost host);

  void load(Text pl, AdCallBack cb) { walk_.load(host_.adapter.getPlNtCl(pl), pl, std::move(cb)); }
  void tryLoad(const NativeRecord& record) { walk_.tryLoad(record); }
  bool holdsAd(const AdPlacementNative& record) const { return walk_.loadedState(record) > 0; }
  /// It never loads. `cb` hears only of a missing placement.
  bool show(Text pl, const ViewTerms& terms, bool isHideBtClose, const AdCallBack& cb);
  void hide();

private:
  void handle(PluginCallback callback, Report report) override;
  void updateRecord(AdPlacementNative& record, PluginCallback callback, Text adsId);
  void onOpened(AdsHelper& ads, AdPlacementNative* record, Text placement);
  void onClosed(AdsHelper& ads, AdPlacementNative* record, Text placement);
  void countClose(AdsHelper& ads, AdPlacementNative& record);

  AdmobHost host_;
  AdmobReporter reporter_;
  ListLoad walk_;
};

} // namespace brixo
