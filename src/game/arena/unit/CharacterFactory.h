#pragma once

#include "game/arena/unit/Character.h"

namespace brixo::ZAV {

class AIController;

/// Takes units and enemy teams from their pools, and knows which are out.
class CharacterFactory {
public:
  static Character& SpawnCharacter(const Character& kind, Vec2 position);
  /// Does nothing for one that is in the pool already.
  static void DespawnCharacter(Character& target);
  static AIController& SpawnAI(Vec2 position);
  static void DespawnAI(AIController& target);
  static void PoolAll();
  /// Between matches: fills the pools with what a usual match takes, and lets go of what an unusual one has left.
  static void restock();

private:
  static inline Characters characters;
  static inline std::vector<Ref<AIController>> bots;
};

} // namespace brixo::ZAV
