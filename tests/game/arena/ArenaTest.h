#pragma once

#include <fmt/format.h>

#include "game/arena/MatchOutcome.h"
#include "game/arena/ai/AIManager.h"
#include "game/arena/level/LevelController.h"
#include "game/arena/level/LevelObject.h"
#include "game/arena/team/PlayerController.h"
#include "game/common/GameFlow.h"
#include "support/AppTest.h"

namespace brixo::ZAV {

/// The whole game, on a map where nothing happens unless the test makes it.
class ArenaTest : public AppTest {
protected:
  void boot() { play("pref cf_open_ad_showat int 0\nstart\nuntil 20 shown MainScreen\nwait 10"); }
  /// Levels 1, 2 and 3 have that many enemies.
  void beginLevel(int number) {
    play(fmt::format("pref game_res_lv_normal int {}", number));
    boot();
    begin("playCampaignBtn");
    calm();
  }
  void beginSurvival() {
    boot();
    begin("playSurvivalBtn");
    calm();
  }
  void begin(std::string_view button) {
    play(fmt::format("tap MainScreen.{}\nwait 1.5\nmark\ntap IngameScreen.joystick", button));
  }
  /// Stops the enemies, and takes the neutral units and the hazards away.
  void calm() {
    AIManager::Instance()->start = false;
    for (const auto& team : map().players) team->currentState = nullptr;
    for (const auto& object : map().mapObjects) object->node().hide();
    for (const auto& point : map().characterPoints) {
      point->setEnabled(false);
      while (point->isAvailable()) point->listCharacter.front()->Deactive();
    }
  }

  static LevelController& level() { return *LevelController::Instance(); }
  static LevelObject& map() { return *level().currentLevel; }
  static PlayerController& player() { return *level().playerController; }
  static AIController& enemy(int index = 0) { return *map().players.at(index); }

  /// Also waits for the merges to end.
  void setPowers(int ofPlayer, int ofEnemy) {
    player().SetPower(ofPlayer);
    enemy().SetPower(ofEnemy);
    play("wait 1.2");
  }
  static void put(Controller& team, Vec2 position) {
    team.node().setPosition(position);
    for (const auto& unit : team.listCharacter) unit->node().setPosition(unit->posFollow());
    team.UpdateBound();
  }
  /// The fight has just begun when this returns.
  void meet(Controller& one, Controller& other) {
    put(other, one.position());
    session.frame();
  }
  static void kill(Controller& team) { team.TakeDamage({.damage = team.totalPower}); }
  void watchAd(std::string_view button) {
    play(fmt::format("tap {}\nuntil 3 shown SandboxAd\nuntil 40 shown SandboxAd.rewardMark", button));
    play("tap SandboxAd.closeBtn\nwait 0.5");
  }

  static std::vector<int> powers(const Characters& units) {
    std::vector<int> all;
    for (const auto& unit : units) all.push_back(unit->powerPoint);
    return all;
  }
  /// Of all units on the map that no team has.
  static int neutralPower() {
    int sum = 0;
    for (const auto& unit : scene().top().allBelow<Character>()) sum += unit->hasTeam ? 0 : unit->powerPoint;
    return sum;
  }
};

} // namespace brixo::ZAV
