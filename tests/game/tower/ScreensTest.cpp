/*
 * Checks the screens around a tower level: rewards, defeat, the choice of weapon, the start panel,
 * the fade and the room left for controls. Some tests set a panel's fields and call its methods
 * directly, which makes the sums exact; others tap through the script as a player would. The
 * layout test measures what is drawn on several screen shapes.
 */
#include <set>

#include "TowerTest.h"
#include "engine/animation/Figure.h"
#include "engine/render/Sprite.h"
#include "engine/window/Display.h"
#include "game/tower/ui/TransitionXUI.h"
#include "game/tower/ui/XTChooseWeaponUI.h"
#include "game/tower/ui/XTMainUI.h"
#include "game/tower/ui/XTUIManager.h"
#include "game/tower/ui/XTWinUI.h"
#include "playtest/Name.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/core/GameRes.h"
#include "support/ScreenAreas.h"

namespace brixo::Treasure {

namespace {

using namespace testing;
using TowerScreens = TowerTest;

TEST_F(TowerScreens, EveryTenthVictoryPaysExtraEvenAfterOneWasSkipped) {
  struct Case {
    int stored, due, least, most, dueAfter;
  };
  enter();
  XTWinUI& panel = *game().uiManager->winUI;
  // The stored number is already that of the next level, so 7 means that 6 was just won. The base
  // is 400 + 5 * 7 = 435, and the extra of 20 to 49 gives 455 to 484. With 8 stored and 6 due, the
  // paying level was skipped: nothing extra is paid, but the due number still moves on to 16.
  for (const Case& one : {Case{6, 6, 430, 430, 6}, Case{7, 6, 455, 484, 16}, Case{8, 16, 440, 440, 16},
                          Case{8, 6, 440, 440, 16}, Case{27, 6, 555, 584, 36}}) {
    SCOPED_TRACE(one.stored);
    TreasureAdventure::level = one.stored;
    XTWinUI::levelBonus = one.due;
    panel.Settle();
    EXPECT_THAT(panel.coinReward, AllOf(Ge(one.least), Le(one.most)));
    EXPECT_EQ(XTWinUI::levelBonus, one.dueAfter);
  }
}

TEST_F(TowerScreens, TheDefeatShowsTheGuardianWhoWonAndATrapBlamesNobody) {
  const struct {
    std::string content;
    bool hasVictor;
  } cases[] = {{guardian(9), true}, {trap(9), false}};
  for (const auto& [content, hasVictor] : cases) {
    SCOPED_TRACE(content);
    load(5, {tower({room({content})})});
    // Taken before the drop, to compare with the figure shown on the panel. It is read only in the
    // guardian's case, since the trap shows no victor.
    const Ref<Figure> guardian = game().currentLevel->target->node().findBelow<Figure>();
    drop(1, 0);
    play("until 5 shown XTLoseUI\nwait 1");
    const Ref<Node> winner = playtest::Name("XTLoseUI.winner").find();
    ASSERT_TRUE(winner);
    EXPECT_EQ(winner->isShownInScene(), hasVictor);
    if (hasVictor) {
      EXPECT_EQ(winner->get<Figure>().worn(), guardian->worn());
    }
  }
}

TEST_F(TowerScreens, TheNeedleKeepsItsMultiplierOnABoundaryAndStaysOnTheDial) {
  enter();
  XTWinUI& panel = *game().uiManager->winUI;
  // The order matters, because close to a boundary the last multiplier is kept: 10.5 still gives 5
  // after 0, and 11 gives 4. In the same way -33.5 keeps the 3 that -30 gave, and -34 drops to 2.
  const std::pair<float, int> steps[] = {{0, 5}, {10.5f, 5}, {11, 4}, {-30, 3}, {-33.5f, 3}, {-34, 2}, {23, 3}};
  for (const auto& [angle, multiplier] : steps) {
    panel.currentPoint = angle;
    panel.SetCurrentPoint();
    EXPECT_EQ(panel.bonusPoint, multiplier) << angle;
  }
  panel.Show();
  std::set<float> angles;
  for (int frame = 0; frame < 300; ++frame, session.frame()) angles.insert(panel.currentPoint);
  // The set is sorted, so its ends are the furthest swings to either side.
  EXPECT_NEAR(*angles.begin(), -40, 1);
  EXPECT_NEAR(*angles.rbegin(), 40, 1);
}

TEST_F(TowerScreens, AnyTwoDifferentWeaponsAreOffered) {
  enter();
  XTChooseWeaponUI& panel = *game().uiManager->chooseWeaponUI;
  std::set<std::pair<int, int>> offers;
  // There are 8 * 7 = 56 ordered pairs. With even draws, the chance that 1000 of them miss a pair
  // is below one in a million.
  for (int draw = 0; draw < 1000; ++draw) {
    panel.Show();
    ASSERT_NE(panel.rdWeapon1, panel.rdWeapon2);
    offers.emplace(panel.rdWeapon1, panel.rdWeapon2);
  }
  EXPECT_THAT(offers, SizeIs(8 * 7));
  const int shown = panel.rdWeapon2;
  play("tap XTChooseWeaponUI.chooseWeapon2");
  // The drawn number is itself the value of the weapon, so the two can be compared directly.
  EXPECT_EQ(static_cast<int>(hero().currentWeapon), shown);
}

TEST_F(TowerScreens, TheBonusIsPaidOnceThoughItNeedsNoAd) {
  enter();
  AdsHelper::setRemoveAds(2);
  play("autoplay 20\nwait 2\nmark");
  XTWinUI& panel = *game().uiManager->winUI;
  // The needle is set by hand and the reward taken with no frame between, so it cannot swing away
  // from the multiplier of 5.
  panel.currentPoint = 0;
  panel.SetCurrentPoint();
  panel.GetReward();
  // Both buttons are tapped after the reward was taken; neither may pay or load a level a second
  // time.
  play("tap XTWinUI.adsButton\ntap XTWinUI.skipButton\nwait 1.5\nexpect shown XTWinUI");
  play("wait 4\nexpect count event play_tower 1");
  // 410 for the victory and five times 410 as the bonus make 2460.
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD), 410 + 5 * 410);
}

TEST_F(TowerScreens, ARefusedAdPaysNothingAndLeavesTheNeedleSwinging) {
  play("offline");
  enter();
  // The mark comes after the victory has paid, so any later change to the gold would be the
  // refused ad's.
  play("autoplay 20\nwait 4\nmark\ntap XTWinUI.adsButton\nwait 3\nexpect not seen pref game_res_gold");
  const float angle = game().uiManager->winUI->currentPoint;
  session.frame();
  EXPECT_NE(game().uiManager->winUI->currentPoint, angle);
}

TEST_F(TowerScreens, TheStartPanelBeginsPlayAtThePressOnceItIsSetUp) {
  enter();
  game().SwitchGameState(State::READY);
  Node& panel = addToScreens(R"({"XTMainUI": {"startBtn": "."}, "Box": {"anchor": "fill"}, "Button": {}})");
  // Before Initialize the button is there but has no effect. Afterwards the press alone starts
  // play, without a release.
  play("tap 270,300");
  EXPECT_EQ(game().gameState(), State::READY);
  panel.get<XTMainUI>().Initialize(game());
  play("press 270,300\nwait 0.1");
  EXPECT_EQ(game().gameState(), State::PLAYING);
}

TEST_F(TowerScreens, TheFadeCallsBackWhileItIsBlackAndThenGoes) {
  enter();
  Node& fade = addToScreens(R"({"shown": false, "TransitionXUI": {"img": "Black"},
                                "children": [{"name": "Black", "Image": {"picture": "Shapes/Square"}}]})");
  const Image& black = fade.child(0).get<Image>();
  std::vector<float> alphas;
  fade.get<TransitionXUI>().StartTransition(2, [&] { alphas.push_back(black.color.a); });
  play("wait 1.5");
  // One entry of 1 shows that the callback ran once, with the picture fully opaque. By 2.1 seconds
  // the picture is hidden again.
  EXPECT_THAT(alphas, ElementsAre(1));
  EXPECT_TRUE(black.node().isShownInScene());
  play("wait 0.6");
  EXPECT_FALSE(black.node().isShown());

  fade.child(0).show();
  fade.get<TransitionXUI>().FadeOut([&] { alphas.clear(); }, 1);
  // The list still held the 1 from the first fade, so finding it empty here proves that FadeOut
  // calls back before it returns.
  EXPECT_THAT(alphas, IsEmpty());
  play("wait 0.6");
  EXPECT_FALSE(black.node().isShown());
}

/// The lowest point on the screen of the towers' slabs.
float footOfTowers() {
  const Camera& camera = *TreasureAdventure::Instance()->cameraHandle->mainCamera;
  float foot = 1e9f;
  for (const auto& tower : TreasureAdventure::Instance()->currentLevel->towers) {
    const Sprite& slab = tower->node().child(0).get<Sprite>();
    const Rect area = slab.localBounds().value();
    // Screen heights grow upwards, so the smallest is the lowest. The slab is each tower's first
    // child, measured at its lower left corner.
    foot = std::min(foot, camera.worldToScreen(slab.node().toWorld({area.x, area.y, 0}).xy()).y);
  }
  return foot;
}

TEST_F(TowerScreens, TheControlsAtTheBottomStandClearOfTheTowersOnEveryShapeOfScreen) {
  play("pref KS int 4\npref wpchko int 1");
  enter();
  for (const Vec2 screen : {Vec2{540, 960}, Vec2{540, 1200}, Vec2{720, 960}, Vec2{400, 933}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    service<Display>().width = static_cast<int>(screen.x);
    service<Display>().height = static_cast<int>(screen.y);
    // The new size needs a moment to take effect before the level is loaded and framed for it.
    play("wait 0.1");
    game().LoadLevel();
    play("until 8 shown XTChooseWeaponUI\nwait 1");
    // Margins are given in units of a 1080 by 1920 screen. At 540 by 960 a unit is half a pixel,
    // so the gap of 16 is 8 pixels.
    const float foot = footOfTowers(), pixel = std::min(screen.x / 1080, screen.y / 1920);
    for (const std::string_view part :
         {"XTChooseWeaponUI", "XTIngameUI.skipButton", "XTIngameUI.restartButton", "XTIngameUI.powerx2Button"}) {
      EXPECT_LT(drawnArea(std::string(part)).top(), foot - 16 * pixel) << part;
    }
    // The drag hint's hand, through a whole stroke of its drag, stays above the weapon choice.
    const float choice = drawnArea("XTChooseWeaponUI").top();
    for (float time = 0; time < 1.8f; time += 0.05f) {
      EXPECT_GT(drawnArea("XTIngameUI.hintHand").y, choice + 8 * pixel) << "at " << time;
      play("wait 0.05");
    }
  }
}

} // namespace

} // namespace brixo::Treasure
