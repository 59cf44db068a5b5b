/*
 * Checks what the PVP screens show and which input they let through, by playing the app and then
 * reading its nodes, pictures and pixels. PvpScreens covers single cases: damaged preferences, ads
 * and popups over the base, late replies, reused rows and names with control characters. Two
 * parameterized fixtures repeat a layout check at five screen sizes, one for the tutorial's hands
 * and one for the notice of a full base. They choose the screen size before the app starts and
 * measure areas as they are drawn.
 */
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Ui.h"
#include "game/common/AdOffers.h"
#include "game/common/TransitionUI.h"
#include "game/common/Utilities.h"
#include "game/pvp/PvpTest.h"
#include "game/pvp/buildings/PVPBuildingManager.h"
#include "game/pvp/server/PlayerPictures.h"
#include "game/pvp/ui/PVPUICenterBuilding.h"
#include "game/pvp/ui/PVPUIManager.h"
#include "game/pvp/ui/PVPUIMatchMaking.h"
#include "game/pvp/ui/PVPUIRank.h"
#include "playtest/Name.h"
#include "playtest/Place.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/shell/SDKManager.h"
#include "support/ScreenAreas.h"

namespace brixo::ZAV::PVP {
namespace {

using testing::Contains;

class PvpScreens : public PvpTest {
protected:
  static const std::vector<Picture>& defaultFaces() { return DataManager::Instance()->avatarsDefault; }
  // Stores a flag as the portrait, a picture that is not among the default faces, so a test can
  // tell which of the two is shown.
  static void storePortrait() { ImageLoader::SaveTexture(flagOf("us"), "stored-portrait"); }
};

TEST_F(PvpScreens, CountsBelowZeroAndAmountsOfAnotherTypeGiveWayToTheLastGoodCopysValues) {
  const PVPData base{.troopInfos = squad(1), .buildingInfos = {{centerId, 1}, {barracksId, 1}}};
  // boot is not used here, because it would write sound values over the damaged ones.
  prefs().setText("zav_user_data", writeRecord(UserData{.userName = "Zoë M", .battle = base}));
  const std::pair<std::string, int> kept[] = {{"game_res_gold", 5000},  {"survival_play_count", 2},
                                              {"buy_soldier_count", 8}, {"mem_show_rank", 1},
                                              {"mem_gl_count_play", 3}, {"game_res_lv_cm", 4}};
  for (const auto& [key, value] : kept) prefs().setInt(key, value);
  ASSERT_TRUE(prefs().commit());
  // The good copy has to be taken before the loop below spoils the values, or it would hold the
  // spoiled ones.
  prefs().keepGoodCopy();
  // Values that no version of the game stores.
  for (const auto& [key, value] : kept) prefs().setInt(key, -1);
  prefs().setText("game_res_gold", "5000");
  // A stamp of the last session that lies decades ahead is an old one, measured in 32 bits.
  prefs().setInt("mem_gl_time_session_play", -1);
  play(R"(pref cf_open_ad_showat int 0
          pref pvp_first_match int 1
          set device.id '"me"'
          start
          until 10 shown MainScreen
          wait 2)");
  enter();
  play("expect shown PVPHomeScreen.findMatchBtn\n expect shown PVPHomeScreen.rankButton");
  for (const auto& [key, value] : kept) {
    const std::string held = key == "game_res_gold" ? "holds the text \"5000\" where a whole number is read"
                                                    : "holds -1, which is below 0, the least that it may hold";
    // ElementsAre with one matcher also demands that each damaged preference is reported exactly
    // once.
    EXPECT_THAT(traced("log", "The preference " + key + " "),
                testing::ElementsAre(testing::EndsWith(held + "; the last good copy's value is used")))
        << key;
  }
  EXPECT_EQ(prefs().getInt("game_res_gold"), 5000);
  EXPECT_EQ(prefs().getInt("mem_gl_count_play"), 4) << "one more session";
  EXPECT_EQ(prefs().getInt("game_res_lv_cm"), 4);
}

TEST_F(PvpScreens, ARivalsBuildingTakesNoTapOnTheWayHome) {
  boot(squad(1));
  enter();
  // Four troops of kind 15 against one of kind 1 make sure of the defeat that leads to the revive
  // popup.
  offerRival(squad(4, 15));
  fight();
  play("until 30 shown PVPUIDefeat\n wait 1");
  mode().BackToHome();
  // The sheet that slides in would take the press itself.
  scene().find<TransitionUI>()->node().get<Canvas>().setEnabled(false);
  // The revive popup marks the arrival at home. By then a tap that the rival's building had taken
  // would have opened the panel.
  play("tap PVPBuildingManager.buildings[1]\n until 3 shown PVPRevivePopup\n expect not shown PVPUIBuldingPanel");
}

TEST_F(PvpScreens, TheWayOnEndsItsSlideWhenAChestsAdOpensDuringIt) {
  prefs().setInt("first_open_chest", 1);
  // Rewarded ads one right after another.
  prefs().setInt("cf_giftDeltatime", 0);
  boot(squad(12));
  enter();
  offerRival(squad(1));
  fight();
  play("until 60 shown PVPUIVictory\n wait 1\n tap PVPUIVictory.chestButtons[0]\n wait 3.5");
  const auto boxOf = [](std::string name) -> Box& { return playtest::Name(std::move(name)).find()->get<Box>(); };
  // The place is read before the claim, after which the continue button is to slide into it.
  const Vec2 doubling = boxOf("PVPUIVictory.rewardButton").position();
  // The second chest is tapped 0.2 seconds after the first ad closes, while the button is still
  // sliding, and its ad interrupts the movement. The price text at the end shows that this second
  // ad did pay out.
  play(R"(tap PVPUIVictory.rewardButton
          until 3 shown SandboxAd
          until 40 shown SandboxAd.rewardMark
          tap SandboxAd.closeBtn
          wait 0.2
          tap PVPUIVictory.chestButtons[1]
          until 3 shown SandboxAd
          until 40 shown SandboxAd.rewardMark
          tap SandboxAd.closeBtn
          wait 1
          expect shown PVPUIVictory.chestButtons[1].priceText)");
  EXPECT_EQ(boxOf("PVPUIVictory.continueButton").position(), doubling);
}

TEST_F(PvpScreens, AnAdOrAPopupKeepsPressesAndTheWheelFromTheBase) {
  boot(squad(1));
  enter();
  // One gesture tries everything at once: a press on a building, a drag of the ground and a turn
  // of the wheel. The camera must still be at the origin with its starting size of 25.
  const auto isOutOfReach = [&] {
    play("press 280,310\n wait 0.1\n move 20,400\n wait 0.5\n release\n wheel 50\n wait 0.1");
    play("expect not shown PVPUIBuldingPanel");
    return Camera::main()->node().position() == Vec3() && Camera::main()->size == 25;
  };
  SDKManager::Instance().showPopupNotConnection("Offline", "No network");
  play("wait 1");
  EXPECT_TRUE(isOutOfReach());
  play("tap PopupNoConnectionCtr.okBtn\n wait 10");
  showRewarded("revive_troop", 99, mode(), [] {});
  play("until 3 shown SandboxAd");
  EXPECT_TRUE(isOutOfReach());
  // The last tap goes to the same point as the presses before and now opens the centre. Without
  // this the earlier checks could pass merely because the point hits nothing.
  play("until 8 shown SandboxAd.rewardMark\n tap SandboxAd.closeBtn\n wait 2\n tap 280,310");
  play("expect shown PVPUICenterBuilding");
}

TEST_F(PvpScreens, ARivalWithoutAStoredPictureDoesNotKeepTheLastOnesFace) {
  boot(squad(1));
  enter();
  storePortrait();
  PVPUIMatchMaking& screen = *mode().uiManager->matchMakingUI;
  screen.OnFoundTarget({.avatarUrl = "stored-portrait"});
  // Makes sure that the stored portrait was really shown, so that the second call has a face to
  // replace.
  EXPECT_THAT(defaultFaces(), testing::Not(Contains(screen.rivalPicture())));
  screen.OnFoundTarget({.avatarUrl = "missing-portrait"});
  EXPECT_THAT(defaultFaces(), Contains(screen.rivalPicture()));
}

TEST_F(PvpScreens, MatchMakingDrawsThePlayersOwnNameWithoutItsControlCharacters) {
  boot(squad(1));
  enter();
  // The escape sequences go as a whole, including the readable "[31m" and "[0m", and the line
  // break leaves no space behind: the result is "ZoëM".
  DataManager::Instance()->userDataObj.userName = "\x1B[31mZo\u00EB\nM\x1B[0m";
  play("tap PVPHomeScreen.findMatchBtn\n wait 0.5\n expect text PVPUIMatchMaking.playerName Zo\u00EBM");
}

TEST_F(PvpScreens, ARivalWhoseNameHasNothingToReadIsGivenOne) {
  boot(squad(1));
  enter();
  // Nothing but control characters and one escape sequence, so cleaning leaves an empty name, and
  // one from the game's own list takes its place.
  mode().uiManager->matchMakingUI->OnFoundTarget({.userName = "\n\x1B[0m\t\u0085"});
  const std::string shown = playtest::Name("PVPUIMatchMaking.targetName").find()->get<Label>().text;
  EXPECT_THAT(Utilities::names(), Contains(shown));
}

TEST_F(PvpScreens, AReusedRowOfTheRankingKeepsNothingOfItsLastPlayer) {
  boot(squad(1));
  enter();
  storePortrait();
  // The two lists are opposites: the first player has a stored avatar and a country without a
  // flag, the second has no avatar and a country with one. Whatever the row fails to reset shows
  // up.
  reply("rankbyattack", R"({"status":1,"dataOfUser":[{"userid":"a","avatar":"stored-portrait","country":"zz"}],
                            "dataTop20":[{"userid":"b","country":"us"}]})");
  play("tap PVPHomeScreen.rankButton\n until 2 not shown PVPUIRank.loading\n wait 0.5");
  Node& row = scene().find<PVPUIRank>()->node().findBelow<ScrollList>()->node().child(0).child(0);
  // These references are held across the change of list, so the later checks look at the very same
  // nodes that showed the first player.
  const Image &avatar = row.child(1).get<Image>(), &flag = row.child(3).get<Image>();
  EXPECT_THAT(defaultFaces(), testing::Not(Contains(avatar.picture)));
  EXPECT_FALSE(flag.node().isShown());
  play("tap PVPUIRank.bttop100");
  EXPECT_THAT(defaultFaces(), Contains(avatar.picture));
  EXPECT_TRUE(flag.node().isShown());
}

TEST_F(PvpScreens, TheRankingDrawsNamesWithoutTheirControlCharacters) {
  boot(squad(1));
  enter();
  // The first name would fill six lines if its breaks were drawn. The third ends in a family sign,
  // several code points held together by joiners, which must go completely and leave no stray
  // part.
  reply("rankbyattack", R"({"status":1,"dataOfUser":[{"userid":"a","username":"one\ntwo\nthree\nfour\nfive\nsix"},
                            {"userid":"b","username":"\u001b[31mred\u001b[0m"},
                            {"userid":"c","username":"abcdefghijklmnopqrstuvwxyz👨‍👩‍👧‍👦"}]})");
  play("tap PVPHomeScreen.rankButton\n until 2 not shown PVPUIRank.loading");
  const Node& rows = scene().find<PVPUIRank>()->node().findBelow<ScrollList>()->node().child(0);
  const auto nameOf = [&rows](int row) { return rows.child(row).child(2).get<Label>().text; };
  EXPECT_EQ(nameOf(0), "onetwothreefourfivesix");
  EXPECT_EQ(nameOf(1), "red");
  EXPECT_EQ(nameOf(2), "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(PvpScreens, ALateAnswerToAClosedRankingIsDropped) {
  boot(squad(1));
  enter();
  // The failed answer comes after three seconds, when the ranking is closed, and must raise no
  // popup. The second opening stays open and does raise it, which proves that the reply is one
  // that would have been noticed.
  play(R"(set web.delay 3
          reply rankbyattack 500 ""
          tap PVPHomeScreen.rankButton
          tap PVPUIRank.btClose
          wait 4
          expect not shown PopupNoConnectionCtr
          tap PVPHomeScreen.rankButton
          until 4 shown PopupNoConnectionCtr)");
}

TEST_F(PvpScreens, UpgradingTheCentreDoesNotSkipAStepOfTheTutorial) {
  // The player starts without a saved base, and boot is avoided because it would skip the tutorial
  // that is tested here.
  play(R"(pref survival_play_count int 2
          pref cf_open_ad_showat int 0
          pref game_res_gold int 5000
          start
          until 10 shown MainScreen
          wait 2)");
  enter();
  play("tap PVPBuildingManager.buildings[0]\n wait 0.6\n tap PVPUIBuldingPanel.buildBtn\n wait 0.6");
  // The upgrade is called directly, in the middle of the tutorial. The stored step must still be 3
  // afterwards, and the second building must still offer to be built.
  scene().find<PVPUICenterBuilding>()->Upgrade();
  play(R"(expect text PVPUICenterBuilding.levelText "Level 2"
          tap PVPUICenterBuilding.closeButtons
          wait 0.6
          expect pref pvp_tutorial_new 3
          tap PVPBuildingManager.buildings[1]
          expect shown PVPUIBuldingPanel.buildBtn)");
}

class PvpTutorialHands : public PvpTest, public testing::WithParamInterface<Vec2> {
protected:
  /// Above the banner and within the sides of the screen, and clear of the parts given.
  void expectSeenWhole(const std::string& hand, const std::vector<std::string>& clearOf = {}) {
    // The home screen's area stands for the usable screen. Its lower edge is the top of the
    // banner, and y counts upwards, so drawn.y is the hand's lowest point. Half a pixel is allowed
    // for rounding. The upper edge is not checked.
    const Rect screen = *ui().screenArea(*playtest::Name("PVPHomeScreen").find()), drawn = drawnArea(hand);
    EXPECT_GE(drawn.y, screen.y - 0.5f) << hand;
    EXPECT_GE(drawn.x, screen.x - 0.5f) << hand;
    EXPECT_LE(drawn.right(), screen.right() + 0.5f) << hand;
    for (const std::string& part : clearOf) {
      const Rect area = drawnArea(part);
      EXPECT_FALSE(drawn.overlaps(area)) << hand << " over " << part << " " << drawn.x << "," << drawn.y << " "
                                         << drawn.width << "x" << drawn.height << " / " << area.x << "," << area.y
                                         << " " << area.width << "x" << area.height;
    }
  }

  /// The hand changes none of the pixels that the parts draw, at both ends of its sway: where its picture is clear,
  /// it may lie over them. Of a part with words, only the words count.
  void expectHidesNoneOf(const std::string& hand, const std::vector<std::string>& parts) {
    // Three pictures are compared: with the hand, without it, and without both the hand and the
    // part. Pixels that change between the last two belong to the part, and the hand covers one of
    // them if the first two differ there. Nothing is played between the captures, so the hidden
    // nodes are the sole cause of a difference.
    Node& handNode = *playtest::Name(hand).find();
    for (int end = 0; end < 2; ++end) {
      play("wait 0.4");
      const Bitmap shown = renderer().capture();
      handNode.hide();
      const Bitmap bare = renderer().capture();
      for (const std::string& part : parts) {
        Node& partNode = *playtest::Name(part).find();
        const Ref<Label> words = partNode.find<Label>();
        // The text is kept so that it can be put back before the next part is measured. Clearing
        // it, instead of hiding the node, leaves the part's background in both pictures and out of
        // the count.
        const std::string said = words ? words->text : "";
        words ? words->text.clear() : partNode.hide();
        const Bitmap without = renderer().capture();
        // Both branches of the conditional have to be void, hence the cast around the assignment.
        words ? void(words->text = said) : partNode.show();
        int covered = 0, drawn = 0;
        for (size_t at = 0; at < bare.pixels.size(); ++at) {
          if (bare.pixels[at] == without.pixels[at]) continue;
          ++drawn;
          if (shown.pixels[at] != bare.pixels[at]) ++covered;
        }
        // A part that draws nothing could not be covered and would pass unnoticed, so at least one
        // pixel is required.
        EXPECT_GT(drawn, 0) << part;
        EXPECT_EQ(covered, 0) << hand << " over " << part << " at the " << end << ". end of its sway";
      }
      // The hand has to be visible again before the next wait, which brings it to the other end of
      // its sway.
      handNode.show();
    }
  }
};

TEST_P(PvpTutorialHands, EveryHandIsSeenWholeAboveTheBanner) {
  // The size is set before the start, so that the app lays out its screens for it from the
  // beginning.
  renderer().frameOffScreen(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  play(R"(pref cf_open_ad_showat int 0
          pref survival_play_count int 2
          start
          until 10 shown MainScreen
          wait 2
          tap MainScreen.playPVPBtns[0]
          until 3 shown PVPTutorial.hand
          wait 2)");
  expectSeenWhole("PVPTutorial.hand");
  // Each tap does what the current hand asks for and so brings up the next one. The steps depend
  // on this order, and the waits let the panels settle before anything is measured.
  play("tap PVPBuildingManager.buildings[0]\n wait 1");
  expectSeenWhole("PVPTutorial.popupBuild/Hand", {"PVPUIBuldingPanel.pitches[0]/Words"});
  play("tap PVPUIBuldingPanel.buildBtn\n wait 1");
  expectSeenWhole("PVPTutorial.popupMaintower/Hand");
  play("tap PVPUICenterBuilding.closeButtons\n wait 1.5");
  expectSeenWhole("PVPTutorial.hand");
  play("tap PVPBuildingManager.buildings[1]\n wait 1");
  expectSeenWhole("PVPTutorial.popupBuild/Hand", {"PVPUIBuldingPanel.pitches[1]/Words"});
  play("tap PVPUIBuldingPanel.buildBtn\n wait 1");
  expectSeenWhole("PVPTutorial.popupBuildingControl/Hand");
  // At this step the hand lies close to the text of the shop, so its picture is compared pixel by
  // pixel, where the rectangles alone would be too strict.
  expectHidesNoneOf("PVPTutorial.popupBuildingControl/Hand",
                    {"PVPUITroopInfo.priceText", "PVPUITroopInfo/AttackRow", "PVPUITroopInfo/HealthRow",
                     "PVPUITroopInfo/SpeedRow", "PVPUITroopInfo/RangeRow", "PVPUITroopInfo[1].levelRequireText"});
  play("tap PVPUITroopInfo.buyButton\n wait 1");
  // Seven more purchases follow the first, eight in all, before the panel is closed and the hand
  // moves on to the search button.
  for (int troop = 1; troop < 8; ++troop) play("tap PVPUITroopInfo.buyButton");
  play("tap PVPUIBuldingPanel.closeBtns[1]\n wait 1.5");
  expectSeenWhole("PVPHomeScreen.handFindMacth");
}

// 360x640 and 540x960 have the same shape at two scales, 720x960 is the widest and 400x933 the
// narrowest. The sizes must be whole numbers, because they form the test names and GoogleTest
// allows no point there.
INSTANTIATE_TEST_SUITE_P(, PvpTutorialHands,
                         testing::Values(Vec2{360, 640}, Vec2{540, 960}, Vec2{720, 960}, Vec2{400, 933},
                                         Vec2{540, 1200}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

class PvpNotice : public PvpTest, public testing::WithParamInterface<Vec2> {
protected:
  /// Looks at the notice now and later in its rise, beside what it must not cover.
  void expectClearOf(const std::vector<std::string>& parts) {
    // Looks at 0, 0.6 and 1.2 seconds, since the notice moves and may reach a part that it cleared
    // at first. A last wait follows the third look, so a call takes 1.8 seconds of play.
    for (int look = 0; look < 3; ++look) {
      const Rect notice = drawnArea("PVPUIManager.notifyText");
      for (const std::string& part : parts) EXPECT_FALSE(notice.overlaps(drawnArea(part))) << part << " at " << look;
      play("wait 0.6");
    }
  }
};

TEST_P(PvpNotice, AFullBaseIsToldClearOfTheCountersThePanelAndTheTroops) {
  renderer().frameOffScreen(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  // Twelve troops fill the base, and 5000 gold rules out that the purchase is refused for lack of
  // money.
  boot(squad(12), 5000);
  enter();
  play("tap PVPBuildingManager.buildings[1]\n wait 1\n tap PVPUITroopInfo.buyButton");
  ASSERT_TRUE(playtest::Name("PVPUIManager.notifyText").find()->get<Label>().text == "MAX POPULATION");
  expectClearOf({"PVPUIBuldingPanel.buildingInfo", "PVPHomeScreen/Power", "PVPHomeScreen/Population",
                 "PVPUIManager/TopBar/Gold"});

  // The second attempt raises the notice again, and the formation view is opened while it is still
  // up. It is now measured beside other parts than before, which is why the check is made twice.
  play(
      "tap PVPUITroopInfo.buyButton\n tap PVPUIBuldingPanel.closeBtns[1]\n wait 0.4\n tap PVPHomeScreen.defendFormationBtn\n wait 0.6");
  const Rect notice = drawnArea("PVPUIManager.notifyText");
  const Camera& camera = *Camera::main();
  for (const auto& troop : scene().find<PVPBuildingManager>()->myTroops) {
    // Each soldier is tested at his feet and one world unit higher, so that the notice hides
    // neither the ground he stands on nor his body.
    for (const float up : {0.f, 1.f}) {
      EXPECT_FALSE(notice.contains(camera.worldToScreen(troop->node().position().xy() + Vec2{0, up})));
    }
  }
  expectClearOf({"PVPHomeScreen.applyFormation", "PVPHomeScreen.rankButton", "PVPHomeScreen.settingButton"});
}

INSTANTIATE_TEST_SUITE_P(, PvpNotice,
                         testing::Values(Vec2{360, 640}, Vec2{540, 960}, Vec2{720, 960}, Vec2{400, 933},
                                         Vec2{540, 1200}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
} // namespace brixo::ZAV::PVP
