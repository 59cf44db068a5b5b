/*
 * Lends units and enemy teams from named pools and lists those that are out, so that PoolAll can
 * return them together. Spawning takes a copy, resets it and lists it; despawning undoes this.
 */
#include "game/arena/unit/CharacterFactory.h"

#include "game/arena/ai/AIController.h"
#include "game/arena/unit/CharacterContainerSO.h"
#include "game/arena/unit/FactoryObject.h"
#include "game/common/Utilities.h"

namespace brixo::ZAV {

Character& CharacterFactory::SpawnCharacter(const Character& kind, Vec2 position) {
  auto& unit = FactoryObject::Spawn<Character>(Utilities::characterPool, kind.node(), {.position = position});
  // Still true from an earlier return to the pool. Left so, the next DespawnCharacter would stop
  // at its first line and the unit would stay out.
  unit.isPooled = false;
  unit.ResetCharacter();
  characters.emplace_back(unit);
  return unit;
}

void CharacterFactory::DespawnCharacter(Character& target) {
  if (std::exchange(target.isPooled, true)) return;
  target.cancelPending();
  FactoryObject::Despawn(Utilities::characterPool, target.node());
  std::erase(characters, Ref<Character>(target));
}

AIController& CharacterFactory::SpawnAI(Vec2 position) {
  auto& team = FactoryObject::Spawn<AIController>(Utilities::AI, "Arena/AICharacter", {.position = position});
  team.ResetController();
  bots.emplace_back(team);
  return team;
}

void CharacterFactory::DespawnAI(AIController& target) {
  target.ResetController();
  FactoryObject::Despawn(Utilities::AI, target.node());
  std::erase(bots, Ref<AIController>(target));
}

void CharacterFactory::restock() {
  constexpr int usualTeams = 20;
  int usualUnits = 160; // of the weakest kind; each stronger one is half as common
  for (const auto& kind : characterContainer().container) {
    // Passes the present count and halves it for the next kind: 160, 80, 40, 20, 10, 5, 2, 1, then
    // 0 from the ninth on.
    FactoryObject::stock(Utilities::characterPool, kind->node(), std::exchange(usualUnits, usualUnits / 2));
  }
  FactoryObject::stock(Utilities::AI, content().templateAt("Arena/AICharacter"), usualTeams);
}

void CharacterFactory::PoolAll() {
  // The list is emptied before the walk, because each despawn erases from it and would upset a
  // loop over the list itself.
  for (const auto& unit : std::exchange(characters, {})) DespawnCharacter(*unit);
  for (const auto& team : std::exchange(bots, {})) DespawnAI(*team);
}

} // namespace brixo::ZAV
