#pragma once

#include "game/arena/level/LevelContainerSO.h"
#include "game/arena/level/SurvivalClock.h"
#include "game/arena/team/Controller.h"
#include "game/arena/weather/WetherType.h"
#include "game/common/Singleton.h"

namespace brixo::ZAV {

class PlayerController;

/// Builds the map for the menu, a campaign level or a survival match, and referees on it.
class LevelController : public Singleton<LevelController> {
public:
  Ref<PlayerController> playerController;
  Ref<LevelObject> currentLevel;
  /// Every team in play, the player's first. Empty from the building of a match's map until its start.
  Teams allPlayer;
  SurvivalClock clock;

  static constexpr auto fields() {
    return Fields{FIELD(levelContainer), FIELD(playerController), FIELD(currentLevel), FIELD(allPlayer)};
  }

  void Initialize();
  void OnEnterLobby();
  void LoadLevel();
  void LoadSurvivalLevel();
  void ClearLevel();

  void OnMatchStart();
  /// The referee: the match is won when no enemy stands.
  void UpdateMatch();
  /// The reward of the offer of more time.
  void AddTime();

private:
  void onUpdate() override;
  void layEmptyMap();
  void layModule(int number, Vec2 position);
  void populate(WetherType weather);
  void admitPlayer(float clockTime);
  void lineUp(Teams teams);

  const LevelContainerSO* levelContainer = nullptr;
  Subscription matchStarted, teamDefeated;
};

} // namespace brixo::ZAV
