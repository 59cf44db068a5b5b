#pragma once

#include "sdk/networks/admob/formats/UnitWalk.h"

namespace brixo {

/// Loads an ad that one show uses up, from one list of units: one unit after another, or all at once.
class ListLoad : public UnitWalk {
public:
  using UnitWalk::UnitWalk;

  void load(const AdRecord& record, Text pl, AdCallBack cb) override;
  void tryLoad(const AdRecord& record, int adPos = 1) override;
  int loadedState(const AdPlacementBase& record) const override;
  void onLoaded(Report report) override;
  void onLoadFailed(Report report) override;

private:
  void walkOn(const AdRecord& record);
  void onExhausted(const AdRecord& record);
};

} // namespace brixo
