#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/Vector.h"
#include "game/pvp/troops/PVPCombatState.h"

namespace brixo::ZAV::PVP {

/// Where the fighting troops of one side stand: runs of a few neighbours in their list, boxes around the runs, boxes
/// around runs of those, and so on up to one around them all. A search walks them in list order, which is the order
/// that settles ties between troops, and passes over every box and troop that cannot be what it looks for. The list
/// is laid out tile by tile, so neighbours in it stand near each other and the boxes stay small. Each troop reports
/// its steps and its death; during a fight nothing else moves it.
class TroopField {
public:
  /// What a search looks for: troops no further than a reach, inside a wedge, or both. The searcher may narrow it
  /// as it goes; a box or a troop is passed over only when it lies outside by more than rounding could explain.
  struct Region {
    Vec2 here;
    /// The square of the reach, slack included.
    float reachSquared = std::numeric_limits<float>::infinity();
    /// The wedge lies between two rays from `here`, whose normals point into it; one of more than a right angle is
    /// not tested.
    bool hasWedge = false;
    Vec2 leftInwards, rightInwards;
  };

  /// Takes in the active troops of the list where they stand now. The list must outlive the field or its next `fill`.
  void fill(const TroopList& troops);
  void clear();
  bool indexes(const TroopList& troops) const { return troops_ == &troops; }
  const Ref<PVPTroop>& troopAt(int slot) const { return (*troops_)[static_cast<size_t>(slot)]; }
  bool stands(int slot) const {
    return slot >= 0 && static_cast<size_t>(slot) < slots_ && (runs_[runOf(slot)].standing >> laneOf(slot) & 1);
  }
  Vec2 placeOf(int slot) const { return runs_[runOf(slot)].placeOf(laneOf(slot)); }

  void moved(int slot, Vec2 at);
  void left(int slot);

  /// Calls `meet(at, slot)` in list order for the troops of the field that may lie in `region`, which is read
  /// again before each box.
  template <class Meet>
  void search(const Region& region, Meet&& meet) const {
    if (!levels_.empty()) searchBelow(levels_.size() - 1, 0, region, meet);
  }

  /// Every troop looks along the same line, one way or the other, so a thin wedge ahead of one is a narrow strip
  /// across that line, whose troops the field also keeps in order. A search that has narrowed to such a wedge looks
  /// there instead of walking its boxes, which lie across the line and which the wedge passes through one by one.
  static constexpr Vec2 across{-PVPCombatState::worldDirection.y, PVPCombatState::worldDirection.x};
  static float acrossOf(Vec2 at) { return at.dot(across); }
  /// Whether no more than `most` troops stand no further than `halfWidth` across the line through `from`.
  bool fewAcross(Vec2 from, float halfWidth, size_t most) const;
  /// Calls `meet(at, slot)` for each of those, in no particular order.
  template <class Meet>
  void searchAcross(Vec2 from, float halfWidth, Meet&& meet) const {
    const float middle = acrossOf(from);
    for (auto crossing = firstAcross(middle - halfWidth); crossing != crossings_.end(); ++crossing) {
      if (crossing->across > middle + halfWidth) return;
      meet(crossing->at, crossing->slot);
    }
  }
  size_t standing() const { return crossings_.size(); }
  size_t slots() const { return slots_; }
  /// The furthest that a troop of the field may stand from `from` along `direction`; below 0 when all stand behind.
  float reachAlong(Vec2 from, Vec2 direction) const;

  /// Whether a troop that stands at `at` may lie in the region: a lane of `Run::mayHold` on its own.
  static bool mayHold(const Region& region, Vec2 at) {
    const Vec2 offset = at - region.here;
    if (offset.squaredLength() > region.reachSquared) return false;
    if (!region.hasWedge) return true;
    const float slack = -wedgeSlack(std::abs(offset.x), std::abs(offset.y));
    return region.leftInwards.dot(offset) >= slack && region.rightInwards.dot(offset) >= slack;
  }

private:
  /// Each box is around this many of the level below; a run holds as many troops.
  static constexpr size_t fanOut = 8;

  struct Run {
    std::array<float, fanOut> x{}, y{};
    /// A bit for each troop of the run that is in the field.
    std::uint32_t standing = 0;

    Vec2 placeOf(size_t lane) const { return {x[lane], y[lane]}; }
    /// The bits of the troops that may lie in the region.
    std::uint32_t mayHold(const Region& region) const;
  };

  struct Box {
    Vec2 min, max;
    bool isEmpty = true;
  };

  static size_t runOf(int slot) { return static_cast<size_t>(slot) / fanOut; }
  static size_t laneOf(int slot) { return static_cast<size_t>(slot) % fanOut; }

  /// How far outside a wedge a point that lies `farX` and `farY` from its apex may seem to be, though its angle is no
  /// larger: near 0 degrees a float's cosine tells angles apart by no more than a few ten-thousandths of a radian.
  static float wedgeSlack(float farX, float farY) { return 0.05f + 0.002f * (farX + farY); }

  /// The largest value of `normal`·(p - from) over the points p of the box from `min` to `max`.
  static float reachOver(Vec2 min, Vec2 max, Vec2 normal, Vec2 from) {
    return normal.x * ((normal.x > 0 ? max.x : min.x) - from.x) + normal.y * ((normal.y > 0 ? max.y : min.y) - from.y);
  }

  static bool mayHold(const Box& box, const Region& region) {
    const Vec2 here = region.here;
    const Vec2 nearest{std::clamp(here.x, box.min.x, box.max.x), std::clamp(here.y, box.min.y, box.max.y)};
    if ((nearest - here).squaredLength() > region.reachSquared) return false;
    if (!region.hasWedge) return true;
    const float slack = wedgeSlack(std::max(std::abs(box.min.x - here.x), std::abs(box.max.x - here.x)),
                                   std::max(std::abs(box.min.y - here.y), std::abs(box.max.y - here.y)));
    return reachOver(box.min, box.max, region.leftInwards, here) >= -slack &&
           reachOver(box.min, box.max, region.rightInwards, here) >= -slack;
  }

  template <class Meet>
  void searchBelow(size_t level, size_t node, const Region& region, Meet& meet) const {
    const Box& box = levels_[level][node];
    if (region.reachSquared < 0 || box.isEmpty || !mayHold(box, region)) return;
    if (level == 0) {
      const Run& run = runs_[node];
      for (std::uint32_t lanes = run.mayHold(region); lanes != 0; lanes &= lanes - 1) {
        const auto lane = static_cast<size_t>(std::countr_zero(lanes));
        meet(run.placeOf(lane), static_cast<int>(node * fanOut + lane));
      }
      return;
    }
    const size_t first = node * fanOut, end = std::min(first + fanOut, levels_[level - 1].size());
    for (size_t child = first; child < end; ++child) searchBelow(level - 1, child, region, meet);
  }

  /// A troop's place across the line of sight.
  struct Crossing {
    float across;
    int slot;
    Vec2 at;
  };

  Box boxOf(size_t level, size_t node) const;
  void refit(size_t slot);
  std::vector<Crossing>::const_iterator firstAcross(float least) const;
  /// Moves a troop's crossing to where it now stands in their order; a step moves it past a few at most.
  void reorderAcross(int slot, Vec2 at);

  const TroopList* troops_ = nullptr;
  size_t slots_ = 0;
  std::vector<Run> runs_;
  /// From the boxes around the runs up to the one around all.
  std::vector<std::vector<Box>> levels_;
  /// The troops in the field from one side of the line of sight to the other, and where each slot stands in it.
  std::vector<Crossing> crossings_;
  std::vector<int> crossingOf_;
};

} // namespace brixo::ZAV::PVP
