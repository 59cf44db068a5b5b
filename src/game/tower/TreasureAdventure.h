#pragma once

#include <functional>
#include <vector>

#include "base/Event.h"
#include "game/common/Singleton.h"
#include "game/tower/DragControl.h"
#include "game/tower/LevelRun.h"
#include "sdk/core/StoredInt.h"

namespace brixo::Treasure {

class CastleLevel;
class CastleTheme;
class EnemyCharacter;
class Raida;
class StartCinematic;
class TowerCamera;
class XTUIManager;
struct LevelContainerSO;
struct TowerObjectContainerSO;

/// The root of the tower mode. It keeps the player's progress, builds each level and decides how it ends.
class TreasureAdventure : public Singleton<TreasureAdventure> {
public:
  enum class GameState {
    /// Before play, during the preview and after a defeat.
    READY,
    PLAYING,
    /// The hero strikes a pose.
    ACTION,
  };

  static constexpr StoredInt level{.key = "KS", .fallback = 1, .isCount = true};
  static constexpr StoredInt themeIndex{"find_treasure_theme_id"};
  /// 1 once the intro has been played through.
  static constexpr StoredInt firstPlay{"first_play_hx"};

  Ref<TowerCamera> cameraHandle;
  Ref<XTUIManager> uiManager;
  Ref<CastleLevel> currentLevel;
  /// Each frame of a drag, and its end.
  Event<> onSelectRoom, onRoomSelected;
  const TowerObjectContainerSO* objContainer = nullptr;
  const LevelContainerSO* levelContainer = nullptr;
  /// The level takes input and may end.
  bool isActive = false;
  /// Every tower has been captured.
  bool isFinished = false;
  /// Plays the level at index `lvTest` in place of the stored one.
  bool isTest = false;
  int lvTest = 0;
  /// One bit for each layer on which a drag finds rooms, and the hero.
  int layerContact = 0, layerPlayer = 0;
  Ref<Raida> raida;
  LevelRun run;
  /// The guardian who beat the hero in this attempt, if one did.
  Ref<EnemyCharacter> victor;
  /// In the world's units, the heights that the level leaves to the controls at the top and the bottom of the view.
  float headerBand = 1.2f, controlsBand = 2.1f;

  static constexpr auto fields() {
    return Fields{FIELD(cameraHandle), FIELD(uiManager),
                  FIELD(currentLevel), FIELD(cutScene),
                  FIELD(objContainer), FIELD(levelContainer),
                  FIELD(themes),       FIELD(currentThemes),
                  FIELD(isTest),       FIELD(lvTest),
                  FIELD(layerContact), FIELD(layerPlayer),
                  FIELD(raida),        NAMED_FIELD("roomSelect", drag_.roomSelect),
                  FIELD(headerBand),   FIELD(controlsBand)};
  }

  void Initialize();
  /// The way in: the intro on the very first play, and then the level.
  void OpenActing();
  void OpenGame();
  void LoadLevel();
  void GenerateEnviroment();
  void BackToMainGame();
  bool isLeaving() const { return leaving_; }

  GameState gameState() const { return gameState_; }
  /// Nothing but the next level undoes a defeat.
  void SwitchGameState(GameState newState);
  bool isPlaying() const { return gameState_ == GameState::PLAYING && isActive; }
  bool canDrag() const;
  /// Whether the player holds the hero.
  bool isDragging() const { return drag_.isDragging; }
  /// How big the level stands: what its lengths are in the world.
  float levelScale() const;
  void Victory();
  void Defeat();

  /// A timer that ends with the level. With no duration it calls back at once.
  void DelayCallBack(float duration, std::function<void()> callBack, std::function<void()> onUdate = {});

private:
  void onUpdate() override { drag_.update(*this); }
  void onDisable() override;
  void dropLevel();
  /// Sizes and lifts the level and its landscape to fill the screen above the controls.
  void frameLevel();
  Ref<CastleLevel> chooseLevel() const;
  Routine endLevel(void (XTUIManager::*showResult)());

  Ref<StartCinematic> cutScene;
  std::vector<Ref<CastleTheme>> themes;
  Ref<CastleTheme> currentThemes;
  int idxTheme = -1;
  GameState gameState_ = GameState::READY;
  DragControl drag_;
  bool leaving_ = false;
};

} // namespace brixo::Treasure
