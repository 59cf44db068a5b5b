/*
 * Keeps three views of one side's fighting troops in step: their places in runs of eight, boxes
 * stacked over the runs, and a list sorted across the line of sight. `fill` writes the runs first,
 * since the other two are built from them. After that `moved` and `left` repair just the parts
 * that one troop touches, and the searches rely on all three agreeing.
 */
#include "game/pvp/troops/TroopField.h"

#include <utility>

#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

std::uint32_t TroopField::Run::mayHold(const Region& region) const {
  // Every lane is worked out, without a branch, so that the compiler can take several at once.
  std::array<float, fanOut> dx{}, dy{};
  std::array<std::int32_t, fanOut> keep{};
  for (size_t lane = 0; lane < fanOut; ++lane) {
    dx[lane] = x[lane] - region.here.x;
    dy[lane] = y[lane] - region.here.y;
    keep[lane] = dx[lane] * dx[lane] + dy[lane] * dy[lane] <= region.reachSquared;
  }
  if (region.hasWedge) {
    const Vec2 left = region.leftInwards, right = region.rightInwards;
    for (size_t lane = 0; lane < fanOut; ++lane) {
      // The slack grows with distance: a troop 3 and 4 away along the axes gets 0.05 + 0.002 * 7 =
      // 0.064, and may seem to lie that far outside either side.
      const float slack = -wedgeSlack(std::abs(dx[lane]), std::abs(dy[lane]));
      // Both sides are worked out, as numbers, for the same reason.
      keep[lane] &= static_cast<std::int32_t>(left.x * dx[lane] + left.y * dy[lane] >= slack) &
                    static_cast<std::int32_t>(right.x * dx[lane] + right.y * dy[lane] >= slack);
    }
  }
  std::uint32_t lanes = 0;
  for (size_t lane = 0; lane < fanOut; ++lane) lanes |= static_cast<std::uint32_t>(keep[lane]) << lane;
  // Empty lanes and those of the dead still hold coordinates and were tested with the rest; the
  // mask drops them.
  return lanes & standing;
}

void TroopField::fill(const TroopList& troops) {
  troops_ = &troops;
  slots_ = troops.size();
  // Rounded up, so 17 slots take 3 runs. An empty list still gets one, which gives the levels a
  // single empty box to end in.
  runs_.assign(std::max<size_t>((slots_ + fanOut - 1) / fanOut, 1), {});
  for (size_t slot = 0; slot < slots_; ++slot) {
    if (!isFighting(troops[slot])) continue;
    Run& run = runs_[slot / fanOut];
    const Vec2 at = troops[slot]->position().xy();
    run.x[slot % fanOut] = at.x;
    run.y[slot % fanOut] = at.y;
    run.standing |= 1u << (slot % fanOut);
  }
  crossings_.clear();
  crossingOf_.assign(slots_, -1);
  for (int slot = 0; slot < static_cast<int>(slots_); ++slot) {
    if (stands(slot)) crossings_.push_back({acrossOf(placeOf(slot)), slot, placeOf(slot)});
  }
  // `firstAcross` searches this list by halves, so it must stay sorted; `crossingOf_` is its
  // inverse and has to follow every change of rank.
  std::ranges::sort(crossings_, {}, &Crossing::across);
  for (size_t rank = 0; rank < crossings_.size(); ++rank)
    crossingOf_[static_cast<size_t>(crossings_[rank].slot)] = static_cast<int>(rank);
  levels_.clear();
  // Each level is finished before the next reads it: 100 slots give 13 boxes, then 2, then 1.
  for (size_t count = runs_.size();; count = (count + fanOut - 1) / fanOut) {
    std::vector<Box>& level = levels_.emplace_back(count);
    for (size_t node = 0; node < count; ++node) level[node] = boxOf(levels_.size() - 1, node);
    if (count == 1) break;
  }
}

void TroopField::clear() {
  troops_ = nullptr;
  slots_ = 0;
  runs_.clear();
  levels_.clear();
  crossings_.clear();
  crossingOf_.clear();
}

void TroopField::moved(int slot, Vec2 at) {
  if (!stands(slot)) return;
  Run& run = runs_[runOf(slot)];
  run.x[laneOf(slot)] = at.x;
  run.y[laneOf(slot)] = at.y;
  refit(static_cast<size_t>(slot));
  reorderAcross(slot, at);
}

void TroopField::left(int slot) {
  if (!stands(slot)) return;
  // The bit goes first, because `refit` counts only standing troops and could not shrink the boxes
  // otherwise.
  runs_[runOf(slot)].standing &= ~(1u << laneOf(slot));
  refit(static_cast<size_t>(slot));
  const auto rank = static_cast<size_t>(std::exchange(crossingOf_[static_cast<size_t>(slot)], -1));
  crossings_.erase(crossings_.begin() + static_cast<std::ptrdiff_t>(rank));
  // The erased crossing pulled all later ones down by one, so their ranks are written anew.
  for (size_t later = rank; later < crossings_.size(); ++later)
    crossingOf_[static_cast<size_t>(crossings_[later].slot)] = static_cast<int>(later);
}

void TroopField::reorderAcross(int slot, Vec2 at) {
  auto rank = static_cast<size_t>(crossingOf_[static_cast<size_t>(slot)]);
  const float across = acrossOf(at);
  crossings_[rank] = {across, slot, at};
  // `rank` follows the moving troop. With neighbours at 1, 4 and 6, a step from 1 to 5 passes the
  // 4 and stops before the 6, so at most one of the loops below does anything.
  const auto swapWith = [&](size_t other) {
    std::swap(crossings_[rank], crossings_[other]);
    crossingOf_[static_cast<size_t>(crossings_[rank].slot)] = static_cast<int>(rank);
    crossingOf_[static_cast<size_t>(crossings_[other].slot)] = static_cast<int>(other);
    rank = other;
  };
  while (rank > 0 && crossings_[rank - 1].across > across) swapWith(rank - 1);
  while (rank + 1 < crossings_.size() && crossings_[rank + 1].across < across) swapWith(rank + 1);
}

std::vector<TroopField::Crossing>::const_iterator TroopField::firstAcross(float least) const {
  return std::ranges::lower_bound(crossings_, least, {}, &Crossing::across);
}

bool TroopField::fewAcross(Vec2 from, float halfWidth, size_t most) const {
  const float middle = acrossOf(from);
  const auto first = firstAcross(middle - halfWidth);
  // Counted from the near edge, `first[most]` is one troop more than allowed, so it must lie past
  // the far edge. The size is compared first, which keeps that index inside the list.
  return static_cast<size_t>(crossings_.end() - first) <= most ||
         first[static_cast<std::ptrdiff_t>(most)].across > middle + halfWidth;
}

float TroopField::reachAlong(Vec2 from, Vec2 direction) const {
  // An empty field answers as if all stood behind. Otherwise the result comes from a corner of the
  // outermost box, so it may exceed the reach of any real troop but never falls short.
  if (levels_.empty() || levels_.back()[0].isEmpty) return -1;
  const Box& all = levels_.back()[0];
  return reachOver(all.min, all.max, direction, from);
}

TroopField::Box TroopField::boxOf(size_t level, size_t node) const {
  Box box;
  const auto take = [&](Vec2 min, Vec2 max) {
    box = box.isEmpty ? Box{min, max, false}
                      : Box{{std::min(box.min.x, min.x), std::min(box.min.y, min.y)},
                            {std::max(box.max.x, max.x), std::max(box.max.y, max.y)},
                            false};
  };
  if (level == 0) {
    const Run& run = runs_[node];
    // `lanes & (lanes - 1)` clears the lowest bit, so 0b1010 visits lane 1, then lane 3.
    for (std::uint32_t lanes = run.standing; lanes != 0; lanes &= lanes - 1) {
      const Vec2 at = run.placeOf(static_cast<size_t>(std::countr_zero(lanes)));
      take(at, at);
    }
    return box;
  }
  const std::vector<Box>& below = levels_[level - 1];
  // The last box of a level may have fewer than eight below it: of 13 runs, box 1 takes 8 to 12.
  for (size_t child = node * fanOut; child < std::min(node * fanOut + fanOut, below.size()); ++child) {
    if (!below[child].isEmpty) take(below[child].min, below[child].max);
  }
  return box;
}

// Works from the run upwards, as each box is made from those below it. Slot 70 of 100 refits box
// 8, then 1, then 0.
void TroopField::refit(size_t slot) {
  size_t node = slot;
  for (size_t level = 0; level < levels_.size(); ++level) {
    node /= fanOut;
    levels_[level][node] = boxOf(level, node);
  }
}

} // namespace brixo::ZAV::PVP
