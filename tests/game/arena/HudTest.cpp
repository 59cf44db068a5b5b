/*
 * Checks that the row of panels at the top of a match hides the world under it and that neither
 * teams nor prompts run into it. Areas are taken in screen pixels: the panels' from the UI, the
 * teams' by projecting world positions through the match camera. A team is walked to the top edge
 * by touch and its highest point compared with the lowest edge of the row. The prompts are opened
 * over a survival match at several window sizes.
 */
#include "ArenaTest.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Ui.h"
#include "engine/window/Display.h"
#include "game/arena/CameraController.h"
#include "game/arena/screen/IngameScreen.h"
#include "playtest/Name.h"
#include "support/ScreenAreas.h"

namespace brixo::ZAV {
namespace {

class Hud : public ArenaTest {
protected:
  void expectClearAtTheTop(float seconds);
};

// Throws rather than returning an empty area, so that a renamed or hidden panel fails the test
// instead of passing a comparison.
Rect areaOf(std::string_view name) {
  const Ref<Node> node = playtest::Name(std::string(name)).find();
  if (!node) throw std::runtime_error(fmt::format("{} is missing", name));
  const std::optional<Rect> area = ui().screenArea(*node);
  if (!area) throw std::runtime_error(fmt::format("{} is not on screen", name));
  return *area;
}

TEST_F(Hud, ItsPanelsHideTheWorldUnderThem) {
  beginLevel(1);
  for (const std::string_view panel : {"IngameScreen.leaderBoard", "IngameScreen.enemyCounterText"}) {
    const Rect area = areaOf(panel);
    // The second point lies halfway from the centre to a corner, so a panel that blocks only its
    // middle is caught.
    for (const Vec2 point : {area.centre(), area.centre() + Vec2{area.width / 4, area.height / 4}}) {
      EXPECT_TRUE(ui().hides(point)) << panel;
    }
  }
}

/// The lowest edge of the HUD's row on the screen, whose y points up.
float bottomOfRow() {
  // Starts at the top of the screen, so parts that are not shown leave the result alone.
  float bottom = static_cast<float>(service<Display>().height);
  for (const std::string_view part : {"IngameScreen.settingBtn", "IngameScreen.timeText",
                                      "IngameScreen.enemyCounterText", "IngameScreen.leaderBoard"}) {
    if (playtest::Name(std::string(part)).isShown()) bottom = std::min(bottom, areaOf(part).y);
  }
  return bottom;
}

/// The highest point on the screen of a team's units and of its number.
float topOfTeam(const Controller& team) {
  const Camera& camera = *CameraController::Instance()->mainCamera;
  // Pixels to one world unit: the camera's size is half the height it sees, so 960 pixels at a
  // size of 18 give about 27.
  const float unit = camera.screenArea().height / (2 * camera.size);
  float top = 0;
  for (const auto& member : team.listCharacter) {
    top = std::max(top, camera.worldToScreen(member->node().position().xy()).y + member->characterHeight * unit);
  }
  for (const auto& label : team.node().allBelow<WorldLabel>()) {
    if (label->text.empty()) continue;
    // A label never gets smaller than its least share of the screen's width, however far the
    // camera zooms out. Its position is its centre, hence half of this height is added below.
    const float em = std::max(label->size * unit, label->least * static_cast<float>(service<Display>().width));
    top = std::max(top, camera.worldToScreen(label->node().position().xy()).y + em / 2);
  }
  return top;
}

/// Walks the player's team of 12 to the top edge at its left, its middle and its right, and looks at it there.
void Hud::expectClearAtTheTop(float seconds) {
  player().SetPower(12);
  for (const std::string_view towards : {"170,400", "270,400", "370,400"}) {
    // Touch coordinates grow downwards, so the drag from 600 to 400 walks the team up; it starts
    // 12 units short of the edge.
    put(player(), {0, map().maxY - 12});
    play(fmt::format("press 270,600\nmove {}\nwait {}\nrelease\nwait 1", towards, seconds));
    EXPECT_LT(topOfTeam(player()), bottomOfRow()) << "towards " << towards;
  }
}

TEST_F(Hud, ATeamAtTheTopOfTheFirstLevelStandsClearOfItsRowWithItsNumber) {
  beginLevel(1);
  expectClearAtTheTop(8);
}

TEST_F(Hud, ATeamAtTheTopOfTheSurvivalMapStandsClearOfTheWholeRanking) {
  beginSurvival();
  expectClearAtTheTop(25);
}

struct PromptCase {
  /// What must stand clear of the ranking.
  const char* part;
  void (*show)(IngameScreen&);
  Vec2 size;
};

class HudPrompts : public ArenaTest, public testing::WithParamInterface<PromptCase> {};

TEST_P(HudPrompts, APromptOverASurvivalMatchStandsClearOfTheRanking) {
  // The size is set before the match begins, so that the match is built and laid out in it.
  renderer().frameOffScreen(static_cast<int>(GetParam().size.x), static_cast<int>(GetParam().size.y));
  beginSurvival();
  GetParam().show(playtest::Name("IngameScreen").find()->get<IngameScreen>());
  play("wait 2");
  const Rect part = drawnArea(GetParam().part);
  // An empty area overlaps nothing and would pass the next check unseen.
  ASSERT_GT(part.height, 0);
  EXPECT_FALSE(part.overlaps(drawnArea("IngameScreen.leaderBoard")));
}

std::vector<PromptCase> promptCases() {
  std::vector<PromptCase> cases;
  for (const Vec2 size : {Vec2{540, 960}, Vec2{360, 640}, Vec2{1080, 1920}, Vec2{720, 960}, Vec2{540, 1200}}) {
    cases.push_back({"BreakTimeUI.popup/Title", [](IngameScreen& screen) { screen.BreakTime(); }, size});
    cases.push_back({"GetMoreTimeUI.popup/Title", [](IngameScreen& screen) { screen.ShowGetMoreTime(); }, size});
    cases.push_back({"SecondChanceUI.popup/Title", [](IngameScreen& screen) { screen.ShowSecondChance(); }, size});
    cases.push_back({"SettingPopup/Title", [](IngameScreen&) { IngameScreen::OpenSetting(); }, size});
    cases.push_back({"SettingPopup.close", [](IngameScreen&) { IngameScreen::OpenSetting(); }, size});
  }
  return cases;
}

// Names a case by four letters of its part and its size, as in Brea_540x960. Both settings cases
// begin with Sett, so the close button's gets Close added to keep the names unique, which the test
// library demands.
INSTANTIATE_TEST_SUITE_P(, HudPrompts, testing::ValuesIn(promptCases()), [](const auto& prompt) {
  const std::string_view part = prompt.param.part;
  return fmt::format("{}{}_{}x{}", part.substr(0, 4), part.ends_with("close") ? "Close" : "", prompt.param.size.x,
                     prompt.param.size.y);
});

} // namespace
} // namespace brixo::ZAV
