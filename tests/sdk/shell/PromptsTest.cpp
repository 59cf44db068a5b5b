/*
 * Checks at several frame sizes that the rate and connection prompts come out as wide as the
 * settings panel, within one unit. The settings width is measured first and kept, because that
 * panel is closed before the prompts open.
 */
#include <fmt/format.h>

#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "playtest/Name.h"
#include "sdk/shell/SDKManager.h"
#include "support/AppTest.h"

namespace brixo {
namespace {

class PromptSizes : public AppTest, public testing::WithParamInterface<Vec2> {
protected:
  // The panel must be on screen, since both results are dereferenced.
  static float widthOf(const std::string& panel) { return ui().screenArea(*playtest::Name(panel).find())->width; }
};

TEST_P(PromptSizes, TheRateAndConnectionPromptsAreAsWideAsTheSettings) {
  // Set before start so that the screens are laid out at this size.
  renderer().frameOffScreen(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
  play(
      "pref cf_open_ad_showat int 0\n start\n until 20 shown MainScreen\n wait 1\n tap MainScreen.settingBtn\n wait 1");
  const float settings = widthOf("SettingPopup/Panel");
  play("tap SettingPopup.close\n wait 0.5");
  SDKManager::Instance().showRate();
  play("wait 1");
  EXPECT_NEAR(widthOf("PopupRateCtl.popup"), settings, 1);
  SDKManager::Instance().showPopupNotConnection("", "");
  play("wait 1");
  EXPECT_NEAR(widthOf("PopupNoConnectionCtr/Holder/Panel"), settings, 1);
}

// Test names may hold only letters, digits and underscores, hence forms such as 540x960.
INSTANTIATE_TEST_SUITE_P(, PromptSizes,
                         testing::Values(Vec2{540, 960}, Vec2{360, 640}, Vec2{720, 960}, Vec2{1280, 720},
                                         Vec2{1920, 1080}, Vec2{800, 800}, Vec2{540, 1200}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
} // namespace brixo
