#pragma once

#include <functional>

#include "sdk/networks/admob/formats/AdmobReporter.h"

namespace brixo {

/// The steps over a list of units that all kinds of load are made of, and the plugin's answers to them.
class UnitWalk {
public:
  using Text = const std::string&;
  using Report = const PluginReport&;

  UnitWalk(AdmobHost host, const FormatRow& row)
      : host_(host), row_(row), rules_(row.load), reporter_(host, row.reports) {}
  UnitWalk(const UnitWalk&) = delete;
  virtual ~UnitWalk() = default;

  /// Starts a load unless one is not needed. `record` may be null.
  virtual void load(const AdRecord& record, Text pl, AdCallBack cb) = 0;
  /// Requests the current unit of a list, or in load-all mode every idle unit.
  virtual void tryLoad(const AdRecord& record, int adPos = 1) = 0;
  /// 0 when the placement cannot be shown, 1 when it can, and 2 when with a high-floor unit.
  virtual int loadedState(const AdPlacementBase& record) const = 0;

  virtual void onLoaded(Report report) = 0;
  virtual void onLoadFailed(Report report) = 0;

  bool loadsAll() const { return (AdmobState::flagLoadAll & rules_.loadAllBit) != 0; }
  /// Clears the restart flag, and answers whether it was set.
  bool takeRestartFlag() { return rules_.isNew && std::exchange(host_.state.*rules_.isNew, false); }

protected:
  static constexpr float retryDelay = 1;

  /// Answers the callback when there is no record, or nothing in it to request.
  static bool failsAtOnce(const AdRecord& record, const AdCallBack& cb);
  /// From here on, the queued steps of earlier loads do nothing.
  static void begin(AdPlacementBase& record, Text pl, AdCallBack cb);
  /// Leaves the record idle, and answers its callback.
  static void giveUp(AdPlacementBase& record);
  /// The current unit, after a cursor beyond the end has gone back to the first. Null for an empty list.
  static AdUnit unitToTry(AdECPMs& units);

  /// Moves on after a failure: to the next unit, or once to the first when the units have changed. False at the last.
  bool advance(AdECPMs& units);
  bool isRequestable(const AdECPMItem& unit) const;
  /// Reports and requests a unit, at the format's pace.
  void request(const AdRecord& record, Text adsId, int adPos = 1);
  /// Requests every unit that is neither loaded nor loading, and counts them in `pending`.
  void requestIdleUnits(const AdRecord& record, int adPos, int16_t& pending);
  /// Queues a step of the record's current load.
  void postStep(const AdRecord& record, float seconds, std::function<void()> step);
  AdRecord recordNamed(std::string_view name) const { return row_.dictionary.find(host_.adapter, name); }

  AdmobHost host_;
  const FormatRow& row_;
  const LoadRules& rules_;
  AdmobReporter reporter_;

private:
  void send(const UnitRequest& request);
};

} // namespace brixo
