#include "game/pvp/troops/TroopField.h"

#include <bit>

#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

void TroopField::fill(const TroopList& troops) {
  troops_ = &troops;
  leaves_ = std::bit_ceil(std::max<size_t>(troops.size(), 1));
  boxes_.assign(2 * leaves_, {});
  for (size_t slot = 0; slot < troops.size(); ++slot) {
    if (!isFighting(troops[slot])) continue;
    const Vec2 at = troops[slot]->position().xy();
    boxes_[leaves_ + slot] = {Rect::between(at, at), false};
  }
  for (size_t node = leaves_ - 1; node >= 1; --node) {
    const Box &low = boxes_[2 * node], &high = boxes_[2 * node + 1];
    boxes_[node] = low.isEmpty ? high : high.isEmpty ? low : Box{low.area.joined(high.area), false};
  }
}

void TroopField::clear() {
  troops_ = nullptr;
  boxes_.clear();
  leaves_ = 0;
}

void TroopField::moved(int slot, Vec2 at) {
  if (slot >= 0 && static_cast<size_t>(slot) < leaves_ && !boxes_[leaves_ + static_cast<size_t>(slot)].isEmpty) {
    place(slot, {Rect::between(at, at), false});
  }
}

void TroopField::left(int slot) {
  if (slot >= 0 && static_cast<size_t>(slot) < leaves_) place(slot, {});
}

void TroopField::place(int slot, const Box& box) {
  size_t node = leaves_ + static_cast<size_t>(slot);
  boxes_[node] = box;
  for (node /= 2; node >= 1; node /= 2) {
    const Box &low = boxes_[2 * node], &high = boxes_[2 * node + 1];
    boxes_[node] = low.isEmpty ? high : high.isEmpty ? low : Box{low.area.joined(high.area), false};
  }
}

} // namespace brixo::ZAV::PVP
