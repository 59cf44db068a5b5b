#pragma once

#include <span>
#include <vector>

#include "base/Vector.h"
#include "game/arena/team/DamageInfo.h"

namespace brixo::ZAV {

/// Splits a power greedily into the ascending `table`, which starts at 1. Answers indices into it, largest first.
std::vector<int> splitPower(int power, std::span<const int> table);

/// Places that pack hexagonally, one unit apart, nearest to the origin first. The rows lie alternately below and
/// above the widest one.
std::vector<Vec2> hexagonalSlots(int count, int widestRow);
/// The places of a team of that many units.
std::vector<Vec2> formationSlots(int count);

/// What a hazard takes from a team of that power. A percentage costs at least 1.
int damageAmount(const DamageInfo& info, int totalPower);

/// The direction without the parts of it that would carry `body` further over an edge of the map.
Vec2 clampAtEdges(Vec2 direction, const Rect& body, const Rect& map);

} // namespace brixo::ZAV
