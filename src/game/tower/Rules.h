#pragma once

#include <algorithm>

#include "base/Numbers.h"

namespace brixo::Treasure {

/// The arithmetic of the hero's health. A result of 0 is his death.
namespace rules {

/// A tie loses.
constexpr int afterFight(int health, int guardian) { return guardian >= health ? 0 : saturatingAdd(health, guardian); }
constexpr int afterGain(int health, int amount) { return std::max(saturatingAdd(health, amount), 0); }
constexpr int afterMultiplying(int health, int factor) { return std::max(saturatingMultiply(health, factor), 0); }
constexpr int afterLoss(int health, int amount) { return std::max(saturatingSubtract(health, amount), 0); }
constexpr int afterDividing(int health, int divisor) { return health / divisor; }

/// Whether the hero may be dropped into a room that is in play.
constexpr bool canEnter(bool isLocked, bool hasContentLeft) { return !isLocked && hasContentLeft; }

} // namespace rules

} // namespace brixo::Treasure
