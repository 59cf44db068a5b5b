#pragma once

#include "sdk/networks/admob/formats/UnitWalk.h"

namespace brixo {

/// Loads a page of two ads from two lists of units, side by side. Any two loaded units make a page.
class PairLoad : public UnitWalk {
public:
  using UnitWalk::UnitWalk;

  void load(const AdRecord& record, Text pl, AdCallBack cb) override;
  void tryLoad(const AdRecord& record, int adPos) override;
  int loadedState(const AdPlacementBase& record) const override;
  void onLoaded(Report report) override;
  void onLoadFailed(Report report) override;

  /// Frees the units of a page that has appeared: "unit,1;unit,2".
  static void freeShownUnits(AdPlacementBase& record, std::string_view page);

private:
  struct Position {
    AdRecord record;
    int adPos;
  };

  /// From a placement's name with the plugin's mark, "@1" or "@2".
  Position positionNamed(std::string_view marked) const;
  void loadAll(const AdRecord& record);
  void walkOn(const AdRecord& record, int adPos);
  void finishPosition(AdPlacementBase& record);
  /// Load-all mode: answers when the page is complete, or when nothing is left to wait for.
  void settle(AdPlacementBase& record, bool isComplete);
};

} // namespace brixo
