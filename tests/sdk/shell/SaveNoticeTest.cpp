/*
 * Checks the notice about the player's save: that it covers nothing important at several screen
 * sizes, and that it explains a fresh start after the save and its copy were both lost. The layout
 * test raises the store's event once and then walks through splash, main screen and shop,
 * measuring the drawn areas on each.
 */
#include <fmt/format.h>

#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/ui/Button.h"
#include "sdk/store/StoreEvents.h"
#include "support/AppTest.h"
#include "support/ScreenAreas.h"

namespace brixo {
namespace {

class SaveNoticeTest : public AppTest, public testing::WithParamInterface<Vec2> {
protected:
  /// The notice lies over none of these, nor over a button that a press would reach.
  static void expectClearOf(const std::vector<std::string>& parts) {
    const Rect notice = drawnArea("SaveNotice.line");
    // An area without height would overlap nothing and let the checks below pass. It also proves
    // that the notice, raised once, is still drawn on the later screens.
    ASSERT_GT(notice.height, 0);
    for (const std::string& part : parts) EXPECT_FALSE(notice.overlaps(drawnArea(part))) << part;
    for (const auto& button : ui().reachableButtons()) {
      EXPECT_FALSE(notice.overlaps(drawnArea(button->node()))) << button->node().name;
    }
  }
};

TEST_P(SaveNoticeTest, StandsClearOfTheTitlesTheButtonsAndTheShop) {
  // The size is set before the start, so the first layout already uses it.
  renderer().frameOffScreen(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  play("pref cf_open_ad_showat int 0\nstart\nwait 0.5");
  StoreEvents::OnPurchaseAwaitingSave.raise();
  play("wait 0.1");
  expectClearOf({"SplashLoadingCtr/Title", "SplashLoadingCtr/Motto", "SplashLoadingCtr/Bar"});
  play("until 10 not shown SplashLoadingCtr\nwait 0.4");
  expectClearOf({"MainScreen/Logo"});
  play("tap MainScreen.openShopBtn\nwait 0.6");
  expectClearOf({"ShopScreen/Panel"});
}

TEST(SaveNotice, TellsThePlayerThatASaveDamagedWithItsLastGoodCopyStartsAfresh) {
  const TemporaryFolder folder;
  Preferences(folder.path()).setInt("game_res_gold", 4242);
  Preferences(folder.path()).getInt("game_res_gold"); // a clean opening, which keeps the copy
  // Both files are spoilt, because with either one intact the 4242 gold could be brought back.
  // Each has its first 4096 bytes overwritten with zeros.
  for (const char* file : {"preferences.db", "preferences.db.good"}) {
    const std::filesystem::path damaged = folder.path() / file;
    std::string bytes = readFile(damaged).value();
    bytes.replace(0, 4096, 4096, '\0');
    replaceFile(damaged, bytes);
  }
  playtest::Session session({.dataFolder = folder.path()});
  playtest::Script(R"(pref cf_open_ad_showat int 0
                      start
                      until 10 shown MainScreen
                      expect not stored game_res_gold
                      expect seen log "their last good copy is damaged too"
                      expect text SaveNotice.line "Your save was damaged and couldn't be brought back, so the game starts afresh.")")
      .run(session);
  session.quit();
}

INSTANTIATE_TEST_SUITE_P(, SaveNoticeTest,
                         testing::Values(Vec2{360, 640}, Vec2{540, 960}, Vec2{720, 960}, Vec2{400, 933},
                                         Vec2{540, 1200}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
} // namespace brixo
