#pragma once

#include <string>
#include <string_view>

#include "sdk/networks/admob/formats/Dictionary.h"

namespace brixo {

/// Fills one dictionary from placement lists: unit lines with '#' between them. In a line for two lists, ';' parts the
/// lists and '|' the units.
class UnitLists {
public:
  UnitLists(PlacementBook& book, Dictionary dictionary, bool hasTwoLists = false)
      : book_(book), dictionary_(dictionary), hasTwoLists_(hasTwoLists) {}

  /// With `isReplaceIds` the units go first; otherwise new ones go last. A bad index throws, and ends it there.
  void add(std::string_view lines, bool isReplaceIds);
  /// Whether the lines name a placement or a unit that the dictionary lacks.
  bool lacksAnyOf(std::string_view lines) const;

  /// Gives the placement `name` the units of `model`. Answers how many units of its own stay behind them.
  size_t makeTwin(const AdPlacementBase& model, const std::string& name);
  /// "full_2_default" follows "full_default", unless the lines name it. Answers as `makeTwin` does.
  size_t makeChainedTwin(std::string_view lines);

private:
  void addTwoLists(std::string_view line, bool isReplaceIds);
  bool lacksUnits(AdPlacementBase& record, std::string_view units) const;

  PlacementBook& book_;
  Dictionary dictionary_;
  bool hasTwoLists_;
};

} // namespace brixo
