#pragma once

#include <vector>

#include "base/Vector.h"
#include "game/pvp/troops/PVPCombatState.h"

namespace brixo::ZAV::PVP {

/// Where the fighting troops of one side stand: a tree of boxes over the order of their list, each box around the
/// troops of its half of its parent's. A search walks it in list order, which is the order that settles ties between
/// troops, and passes over every box that cannot hold what it looks for. The list is laid out tile by tile, so
/// neighbours in it stand near each other and the boxes stay small. Each troop reports its steps and its death;
/// during a fight nothing else moves it.
class TroopField {
public:
  /// Takes in the active troops of the list where they stand now. The list must outlive the field or its next `fill`.
  void fill(const TroopList& troops);
  void clear();
  bool indexes(const TroopList& troops) const { return troops_ == &troops; }
  const Ref<PVPTroop>& troopAt(int slot) const { return (*troops_)[static_cast<size_t>(slot)]; }

  void moved(int slot, Vec2 at);
  void left(int slot);

  /// Calls `meet(at, slot)` in list order for every troop in the field that is not in a box that `mayHold(box)`
  /// refuses. `mayHold` is asked again before each box, so that a search can narrow as it goes.
  template <class MayHold, class Meet>
  void search(MayHold&& mayHold, Meet&& meet) const {
    if (!boxes_.empty()) searchBelow(1, mayHold, meet);
  }

private:
  struct Box {
    Rect area;
    bool isEmpty = true;
  };

  template <class MayHold, class Meet>
  void searchBelow(size_t node, MayHold& mayHold, Meet& meet) const {
    const Box& box = boxes_[node];
    if (box.isEmpty || !mayHold(box.area)) return;
    if (node >= leaves_) return meet(box.area.min(), static_cast<int>(node - leaves_));
    searchBelow(2 * node, mayHold, meet);
    searchBelow(2 * node + 1, mayHold, meet);
  }

  void place(int slot, const Box& box);

  const TroopList* troops_ = nullptr;
  /// A complete binary tree from index 1; the leaves, one for each slot of the list, start at `leaves_`.
  std::vector<Box> boxes_;
  size_t leaves_ = 0;
};

} // namespace brixo::ZAV::PVP
