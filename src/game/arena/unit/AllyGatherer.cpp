/*
 * Checks each frame whether a unit without a team touches an active team that is not fighting, and
 * adds it to the first one found. `FreeDom` switches the check on, and joining switches it off.
 */
#include "game/arena/unit/AllyGatherer.h"

#include "engine/content/Register.h"
#include "game/arena/Cues.h"
#include "game/arena/level/LevelController.h"
#include "game/common/AudioManager.h"
#include "game/common/GameFlow.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(AllyGatherer);

void AllyGatherer::Initialize(Character& unit) { owner = unit; }

void AllyGatherer::onUpdate() {
  if (owner->hasTeam || (GameFlow::gameState != GameState::LOBBY && GameFlow::gameState != GameState::RUNNING)) return;
  const Rect area = Rect::around(node().position().xy() + center, size);
  for (const auto& entry : LevelController::Instance()->allPlayer) {
    Controller& team = *entry;
    if (!team.contactBound.overlaps(area) || !team.isActive || team.isInteracting) continue;
    playSound("Connect", 1, 0, node());
    Cues::play(&Cues::gather, area.centre(), size.x);
    // The unit's own power is added here, as no fight has counted it. The return keeps it from
    // joining a second team.
    return team.AddAlly(*owner, true);
  }
}

} // namespace brixo::ZAV
