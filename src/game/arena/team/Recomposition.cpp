/*
 * Rebuilds a team's unit list from its total power. The power is split into unit kinds, and each
 * kind is met by a unit the team has or by a new one that swallows smaller units. New units shield
 * the team while they emerge.
 */
#include "game/arena/team/Recomposition.h"

#include <algorithm>

#include "game/arena/team/Controller.h"
#include "game/arena/unit/CharacterContainerSO.h"
#include "game/arena/unit/CharacterFactory.h"

namespace brixo::ZAV {
namespace {

// Takes the unit out of `spare`, so that it cannot fill two places.
Ref<Character> takeUnitOfPower(Characters& spare, int power) {
  const auto match = std::ranges::find(spare, power, powerOf);
  if (match == spare.end()) return nullptr;
  const Ref<Character> unit = *match;
  spare.erase(match);
  return unit;
}

/// Takes out of `spare`, largest first, the units that fit into that power together.
Characters takeUnitsWorth(Characters& spare, int power) {
  Characters taken, left;
  for (const auto& unit : spare) {
    // For a power of 10, units of 6, 5, 3 and 1 give 6, 3 and 1; the 5 no longer fits into the
    // remaining 4 and is left.
    const bool fits = unit->powerPoint <= power;
    if (fits) power -= unit->powerPoint;
    (fits ? taken : left).push_back(unit);
  }
  spare = std::move(left);
  return taken;
}

Character& mergeInto(const Character& kind, Characters& spare, Controller& team) {
  Character& unit = CharacterFactory::SpawnCharacter(kind, team.position());
  const Characters parts = takeUnitsWorth(spare, unit.powerPoint);
  const float ring = unit.selfCollider->size.length() / 1.5f;
  for (size_t i = 0; i < parts.size(); ++i) {
    // As children of the new unit, the parts move in its space, and its `Deactive` takes them
    // along.
    parts[i]->node().setParent(unit.node());
    // Spreads the parts evenly: four of them stand at 0, 90, 180 and 270 degrees.
    parts[i]->OnMerge(Vec2::atAngle(360.f * static_cast<float>(i) / static_cast<float>(parts.size())) * ring, team);
  }
  team.shield(unit.emerge(unit.powerPoint >= team.highestLevel));
  unit.join(team);
  return unit;
}

} // namespace

void recompose(Controller& team) {
  Characters spare = std::exchange(team.listCharacter, {});
  // `takeUnitsWorth` relies on this order to take the largest first.
  sortByPower(spare);
  for (const auto& kind : characterContainer().split(team.totalPower)) {
    const Ref<Character> kept = takeUnitOfPower(spare, kind->powerPoint);
    team.listCharacter.push_back(kept ? kept : mergeInto(*kind, spare, team));
  }
  // What is left exceeds the power, as after damage.
  for (const auto& unit : spare) unit->Deactive();
}

} // namespace brixo::ZAV
