/*
 * Keeps a fixed set of rows filled with the teams of greatest total power. Initialize makes the
 * rows and subscribes to team changes; each change then sorts the list again and refills the rows.
 */
#include "game/arena/screen/LeaderBoard.h"

#include <algorithm>

#include "engine/content/Register.h"
#include "engine/scene/Copy.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(LeaderBoard);

void LeaderBoard::Initialize(int num) {
  for (int i = 0; i < num; ++i) elements.emplace_back(copyOf(row, {.parent = node()}))->SetTextSize(fontSize);
  teamUpdated = Controller::onUpdateTeam.subscribe([this] { UpdateLeaderBoard(); });
  teamDefeated = Controller::onTeamDefeated.subscribe([this](int) { UpdateLeaderBoard(); });
}

void LeaderBoard::InitializeLeaderBoard(Teams controllers) {
  players = std::move(controllers);
  // An inactive board returns early from the update, so without this its rows would go on showing
  // the previous teams.
  fillRows();
  UpdateLeaderBoard();
}

void LeaderBoard::UpdateLeaderBoard() {
  if (!isActive) return;
  // The sort is stable, so teams of equal power do not swap rows between updates.
  std::ranges::stable_sort(players, std::greater(), [](const auto& team) { return team->totalPower; });
  fillRows();
}

void LeaderBoard::fillRows() {
  for (int i = 0; i < std::ssize(elements); ++i) {
    // With 5 rows and 3 teams, the last two rows receive null and hide.
    elements[i]->UpdateDisplay(i + 1, i < std::ssize(players) ? players[i] : nullptr);
  }
}

} // namespace brixo::ZAV
