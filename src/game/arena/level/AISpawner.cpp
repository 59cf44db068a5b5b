/*
 * Has the factory make an enemy team where this node stands; LevelObject then initializes it.
 */
#include "game/arena/level/AISpawner.h"

#include "engine/content/Register.h"
#include "game/arena/unit/CharacterFactory.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(AISpawner);

AIController& AISpawner::SpawnAI() const { return CharacterFactory::SpawnAI(node().position().xy()); }

} // namespace brixo::ZAV
