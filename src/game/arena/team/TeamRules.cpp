/*
 * Does the arithmetic of power, formation, damage and map edges from its arguments alone, without
 * shared state.
 */
#include "game/arena/team/TeamRules.h"

#include <algorithm>

#include "base/Numbers.h"

namespace brixo::ZAV {

std::vector<int> splitPower(int power, std::span<const int> table) {
  std::vector<int> parts;
  for (int index = static_cast<int>(table.size()) - 1; index >= 0; --index) {
    // With a table of 1, 3 and 10, a power of 17 gives 10, 3, 3 and 1, so the indices 2, 1, 1, 0.
    // The 1 at the start leaves no remainder.
    for (; power >= table[index]; power -= table[index]) parts.push_back(index);
  }
  return parts;
}

std::vector<Vec2> hexagonalSlots(int count, int widestRow) {
  std::vector<Vec2> slots;
  const auto addRow = [&](int y) {
    const int length = widestRow - std::abs(y);
    for (int i = 0; i < length && std::ssize(slots) < count; ++i) {
      slots.push_back({static_cast<float>(2 * i - length) / 2, static_cast<float>(y)});
    }
  };
  addRow(0);
  for (int y = 1; y < widestRow; ++y) {
    addRow(-y);
    addRow(y);
  }
  // The rows were cut off at `count` before this, so it orders just the places already taken.
  std::ranges::stable_sort(slots, {}, &Vec2::squaredLength);
  return slots;
}

std::vector<Vec2> formationSlots(int count) {
  if (count < 1) return {};
  // Full hexagons hold 1, 7, 19 places and so on. For 7 units this gives (3 + 9) / 6 = 2 rings and
  // a widest row of 3, for 8 units 3 rings and a row of 5.
  const int rings = ceilToInt((3 + std::sqrt(12.0 * count - 3)) / 6);
  return hexagonalSlots(count, 2 * rings - 1);
}

int damageAmount(const DamageInfo& info, int totalPower) {
  if (info.damageType == DamageType::DIRECT) return info.damage;
  const int share = saturate<int>(int64_t{totalPower} * info.damage / 100);
  // 5 per cent of 10 rounds down to 0 and is raised to 1. A damage of 0 stays 0.
  return info.damage >= 1 ? std::max(share, 1) : share;
}

// Each axis is checked by itself, so a team pushing diagonally slides along the edge.
Vec2 clampAtEdges(Vec2 direction, const Rect& body, const Rect& map) {
  if ((direction.x > 0 && body.right() >= map.right()) || (direction.x < 0 && body.x <= map.x)) direction.x = 0;
  if ((direction.y > 0 && body.top() >= map.top()) || (direction.y < 0 && body.y <= map.y)) direction.y = 0;
  return direction;
}

} // namespace brixo::ZAV
