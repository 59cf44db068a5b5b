#pragma once

#include <map>
#include <memory>

#include "sdk/networks/admob/formats/AdmobFormat.h"
#include "sdk/networks/admob/formats/FullScreenRows.h"
#include "sdk/networks/admob/formats/ShowLedger.h"
#include "sdk/networks/admob/formats/UnitWalk.h"

namespace brixo {

/// A format that covers the screen, from its load to the end of its show.
class FullScreenFormat : public AdmobFormat {
public:
  using Text = const std::string&;
  using Report = const PluginReport&;

  FullScreenFormat(AdmobHost host, const FullScreenRow& row);

  void load(Text pl, AdCallBack cb);
  void tryLoad(const FullRecord& record, int adPos = 1) { walk_->tryLoad(record, adPos); }
  int loadedState(Text pl) const;
  /// Drops a loaded ad, unless it is a high-floor one.
  void clear(Text pl);

  /// Answers whether the show started or is scheduled. The delay of a page of two ads is left to the plugin.
  bool show(Text pl, const ShowTerms& terms, AdCallBack cb);
  /// Asks the plugin from the queue, and then runs `afterwards`. A refusal is answered with AD_SHOW_FAIL.
  bool showLater(float seconds, Text pl, const ShowTerms& terms, AdCallBack cb, std::function<void()> afterwards = {});

private:
  using Caller = ShowLedger::Caller;

  void handle(PluginCallback callback, Report report) override;

  /// The record that can show an ad now, or null.
  FullRecord readyRecord(Text pl, bool isShow2);
  bool askPlugin(AdPlacementFull& record, Text pl, const ShowTerms& terms, AdCallBack cb);
  void onShown(AdPlacementFull& record, Report report);
  void onLoaded(Report report);
  void onReward(Report report);
  void onEnded(AdPlacementFull* record, Report report, AD_State ending);
  /// Ends the record's latest show, and answers whose it was.
  Caller release(AdPlacementFull* record, AD_State ending);
  void postEnding(const Caller& caller, AD_State ending);
  /// What the ledger calls the ad. The callbacks of a page name its units in different ways, so pages have no name.
  std::string unitOf(Report report) const { return isPage() ? "" : report.adsId; }
  std::optional<Caller>& overtaken(Report report) { return ledgers_[report.placement].overtaken(unitOf(report)); }

  bool isChained(const AdPlacementFull* record) const;
  bool isPage() const { return row_.format.load.hasTwoLists; }
  void setEarned(bool isEarned);
  bool& earnedFlag() { return row_.isEarned ? host_.state.*row_.isEarned : host_.adapter.isRewardCom; }

  AdmobHost host_;
  const FullScreenRow& row_;
  AdmobReporter reporter_;
  std::unique_ptr<UnitWalk> walk_;
  /// By the plugin's placement name.
  std::map<std::string, ShowLedger> ledgers_;
};

} // namespace brixo
