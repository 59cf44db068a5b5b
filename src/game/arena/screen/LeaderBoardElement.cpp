/*
 * Writes a team's place, name and power into one row, in a readable form of the team's colour.
 */
#include "game/arena/screen/LeaderBoardElement.h"

#include <fmt/format.h>

#include "engine/content/Register.h"
#include "game/arena/Cues.h"
#include "game/arena/team/Controller.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(LeaderBoardElement);

void LeaderBoardElement::UpdateDisplay(int rankingPosition, Ref<Controller> controller) {
  node().setShown(static_cast<bool>(controller));
  if (!controller) return;
  nameText->color = scoreText->color = legible(controller->colorTeam);
  nameText->text = fmt::format("{}. {}", rankingPosition, controller->playerName);
  scoreText->text = std::to_string(controller->totalPower);
  // A team that is no longer active keeps its row and score, and the icon marks it.
  deathIcon->setShown(!controller->isActive);
}

} // namespace brixo::ZAV
