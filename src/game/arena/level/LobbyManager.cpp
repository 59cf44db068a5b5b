/*
 * Entering the lobby empties the list of teams and raises the flag.
 */
#include "game/arena/level/LobbyManager.h"

#include "engine/content/Register.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(LobbyManager);

void LobbyManager::OnEnterLobby() {
  aiController.clear();
  isActive = true;
}

} // namespace brixo::ZAV
