#pragma once

#include "sdk/networks/admob/formats/FormatRow.h"
#include "sdk/networks/relay/PluginReport.h"

namespace brixo {

/// Tells the controller, analytics and attribution what happens to the ads of one format. A `record` is that of the
/// placement which the plugin names, and null when there is none.
class AdmobReporter {
public:
  using Text = const std::string&;
  using Report = const PluginReport&;

  AdmobReporter(AdmobHost host, const ReportRules& rules) : host_(host), rules_(rules) {}

  void loadStarted(const AdPlacementBase& record, Text adsId) const;
  void loaded(const AdPlacementBase* record, PluginReport report) const;
  void loadFailed(const AdPlacementBase* record, Report report) const;

  void showStarted(Text placement) const;
  void showEnded(const AdPlacementBase* record, Report report, bool isShown) const;
  void clicked(const AdPlacementBase* record, Report report, bool isChained = false) const;
  void paid(const AdPlacementBase* record, Report report, bool isChained = false) const;

private:
  void noteTestAd() const;
  void countImpression() const;
  int64_t reportedValue(Text name, Report report, bool isChained) const;
  int64_t scaled(int64_t value, float factor, Text placement) const;
  /// Sends an analytics ad event and its fellow of the attribution service, or neither.
  void logAdEvents(const char* event, const char* attributed, Text placement, Text adsId, Text status) const;
  const std::string& shownAt(const AdPlacementBase* record) const;
  const std::string& reportingName(const AdPlacementBase* record, Report report) const;

  AdmobHost host_;
  const ReportRules& rules_;
};

} // namespace brixo
