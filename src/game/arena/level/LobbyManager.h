#pragma once

#include "game/arena/ai/AIController.h"

namespace brixo::ZAV {

/// A place for teams that act behind the menu by themselves. AIManager stages the demo that the game ships.
class LobbyManager : public Component {
public:
  Enemies aiController;
  bool isActive = false;

  static constexpr auto fields() { return Fields{FIELD(aiController)}; }

  void OnEnterLobby();
};

} // namespace brixo::ZAV
