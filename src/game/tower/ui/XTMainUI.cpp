/*
 * Polls the start button and switches the game to PLAYING in the frame when a hold begins, not on
 * release.
 */
#include "game/tower/ui/XTMainUI.h"

#include "engine/content/Register.h"
#include "game/tower/TreasureAdventure.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(XTMainUI);

void XTMainUI::Initialize(TreasureAdventure& adventure) { manager = adventure; }

void XTMainUI::onUpdate() {
  if (!manager) return;
  // Comparing with the last frame starts the game once for a press, however long it is held.
  if (startBtn->isHeld() && !wasHeld_) StartGame();
  wasHeld_ = startBtn->isHeld();
}

void XTMainUI::StartGame() { manager->SwitchGameState(TreasureAdventure::GameState::PLAYING); }

} // namespace brixo::Treasure
