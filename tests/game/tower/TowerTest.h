/*
 * Gives the tower tests a running game and a short way to write levels for it. The builders return
 * JSON text that nests from contents to rooms to towers, and levelOf() turns it into a level.
 * load() puts that level into play and waits for the hero's turn; drop() then acts as a finished
 * drag. Tests that use the pointer get their screen coordinates here too.
 */
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/content/Content.h"
#include "engine/content/ContentReader.h"
#include "engine/ui/Ui.h"
#include "game/tower/Catalogues.h"
#include "game/tower/TowerCamera.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/fighters/Raida.h"
#include "game/tower/ui/XTUIManager.h"
#include "playtest/Place.h"
#include "support/AppTest.h"

namespace brixo::Treasure {

/// The tower mode, entered from the menu, with levels written in place.
class TowerTest : public AppTest {
protected:
  using State = TreasureAdventure::GameState;
  using Parts = std::vector<std::string>;

  // Only writes preferences; the app starts with the first enter(), so a test can still change
  // them before that.
  void SetUp() override { play("pref first_play_hx int 1\npref cf_open_ad_showat int 0\npref mem_lv_showrate text ,"); }

  void enter() {
    // The app is started once. Later calls only press the menu's button, so the menu must be
    // showing by then.
    if (!session.hasStarted()) play("start\nuntil 30 shown MainScreen\nwait 3");
    play("tap MainScreen.playTowerHeroBtns[0]\nuntil 2 shown TreasureAdventure\nwait 0.6");
  }

  // With `follows` set, the content runs by itself after the one before it; without it, it waits
  // for another drop.
  static std::string guardian(int health, bool follows = false) {
    return content("Guardian", "TowerGuardian", fmt::format(R"("healthPoint": {})", health), follows);
  }
  static std::string potion(int value, bool follows = false) {
    return content("Potion", "BuffItem", fmt::format(R"("value": {})", value), follows);
  }
  static std::string trap(int value, bool follows = false) {
    return content("Trap", "DebuffItem", fmt::format(R"("value": {})", value), follows);
  }
  static std::string chest() { return content("Chest", "RequireObject", R"("requireName": "CHEST")", true); }
  static std::string girl() { return content("Girl", "RequireObject", R"("requireName": "GIRL")", true); }
  static std::string room(const Parts& contents) { return holding("Tower/Rooms/Keep", contents); }
  static std::string tower(const Parts& rooms) { return holding("Tower/Towers/Enemy", rooms); }

  // Unsound content throws from here, before any level is in play.
  static Node& build(const std::string& json) { return Content::build(ContentReader::parse(json, "test")); }

  static Node& addToScreens(const std::string& json) {
    // Returns the copy that hangs below the screens, not the node that was built. The layout runs
    // at once, so that the next script line can already tap it.
    Node& added = copyOf(build(json), {.parent = game().uiManager->node()});
    ui().layOut();
    return added;
  }

  static CastleLevel& levelOf(int health, Parts towers, bool withBoss = false) {
    // The boss is a child of the level beside the towers, which is why the list is taken by value
    // and added to.
    if (withBoss) towers.emplace_back(R"({"template": "Tower/Bosses/Ogre", "position": [4.5, 0.6]})");
    const auto boss = withBoss ? R"(, "finalBoss": "Boss", "bossMinigame": "Boss")" : "";
    constexpr auto form = R"({{"CastleLevel": {{"healthStart": {}{}}}, "children": [{}]}})";
    return build(fmt::format(form, health, boss, fmt::join(towers, ","))).get<CastleLevel>();
  }

  /// Loads such a level and waits until it can be played.
  void load(int health, const Parts& towers, bool withBoss = false) {
    if (!session.hasStarted()) enter();
    // The game keeps a pointer to this container, so it is a member and outlives the call.
    levels_.levels = {levelOf(health, towers, withBoss)};
    game().levelContainer = &levels_;
    game().LoadLevel();
    waitForTurn();
    // Set last, so that counts of events and sounds leave out entering and the preview.
    play("mark");
  }

  void waitForTurn() {
    ASSERT_TRUE(session.until(10, [] { return game().canDrag(); }));
  }
  /// What the end of a drag does.
  static void drop(int towerIndex, int floor) {
    // Tower 0 is the hero's own and floor 0 the lowest room. Nothing here asks whether a drag is
    // allowed, so a test can also drop at moments when the pointer would be refused.
    const Ref<CastleRoom> into = game().currentLevel->towers.at(towerIndex)->castleRooms.at(floor);
    hero().MoveToRoom(into);
    into->HeroEnterRoom(hero());
  }

  /// Where the script's pointer finds the hero's body, and the middle of a room.
  static std::string heroOnScreen() {
    // The hero's position is at his feet; the offset lifts the point to his body and grows with
    // the level's scale.
    return onScreen(hero().node().position().xy() + Vec2{0, 0.37f * game().levelScale()});
  }
  static std::string roomOnScreen(int towerIndex, int floor) {
    return onScreen(game().currentLevel->towers.at(towerIndex)->castleRooms.at(floor)->node().position().xy());
  }
  static std::string onScreen(Vec2 point) {
    // Goes from the world through the camera to the window, then rounds to whole pixels for the
    // script.
    const Vec2 at = playtest::toWindow(game().cameraHandle->mainCamera->worldToScreen(point));
    return fmt::format("{:.0f},{:.0f}", at.x, at.y);
  }
  /// A point in the world in the level's own units.
  static Vec3 inLevel(Vec3 point) { return game().currentLevel->node().toLocal(point); }

  static TreasureAdventure& game() { return *TreasureAdventure::Instance(); }
  static Raida& hero() { return *game().raida; }

private:
  static std::string content(std::string_view name, std::string_view type, const std::string& fields, bool follows) {
    // fmt writes the bool as true or false, which is valid JSON as it stands.
    return fmt::format(R"({{"template": "Tower/Contents/{}", "{}": {{{}, "autoGrap": {}}}}})", name, type, fields,
                       follows);
  }
  static std::string holding(std::string_view base, const Parts& children) {
    return fmt::format(R"({{"template": "{}", "children": [{}]}})", base, fmt::join(children, ","));
  }

  LevelContainerSO levels_;
};

} // namespace brixo::Treasure
