#pragma once

#include "base/Color.h"

namespace brixo::ZAV::PVP {

/// The tints of the player's base and troops, and of a rival's.
constexpr Color ownColor{0, 0.5f, 1, 1};
constexpr Color rivalColor{1, 0, 0, 1};

} // namespace brixo::ZAV::PVP
