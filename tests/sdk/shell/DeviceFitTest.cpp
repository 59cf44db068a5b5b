/*
 * Checks how the app adapts to weak hardware and to screen insets. A device can be found weak at
 * start, from values set beforehand, or later, from frame times fed to the frame watch. An engine
 * event whose last number is the reason records the verdict. The inset tests open screens by
 * script and compare areas on them with the display's safe area.
 */
#include <fmt/format.h>

#include <atomic>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/window/Display.h"
#include "platform/Quality.h"
#include "sdk/core/DeviceClass.h"
#include "sdk/shell/SDKManager.h"
#include "sdk/shell/choosers/ChooserWrapper.h"
#include "sdk/ui/CanvasPropertyOverrider.h"
#include "support/AppTest.h"

namespace brixo {
namespace {

struct DeviceCase {
  int control, memory, cores;
  const char *model, *graphics;
  /// The test that finds it weak, or 0.
  int reason;
  int adFlag = 0;
};

struct LowEnd : AppTest, testing::WithParamInterface<DeviceCase> {};

TEST_P(LowEnd, IsFoundByTheTestsThatTheControlValueAllows) {
  const DeviceCase& device = GetParam();
  // Everything is set before start because classification happens there; a control value that
  // arrives later leaves that run's verdict alone.
  play(fmt::format(R"(pref flag_cde_4_ad int {}
                      set device.memoryMb {}
                      set device.processorCount {}
                      set device.model '"{}"'
                      set device.graphicsName '"{}"'
                      start
                      wait 0.1)",
                   device.control, device.memory, device.cores, device.model, device.graphics));
  const bool isWeak = device.reason > 0;
  EXPECT_EQ(DeviceClass::devicesIsLowEnd, isWeak);
  EXPECT_EQ(DeviceClass::isChangeLogicAdsLowRam, device.adFlag);
  EXPECT_EQ(service<Display>().targetFrameRate, isWeak ? 30 : 60);
  EXPECT_EQ(service<Quality>().renderScale, isWeak ? 0.75f : 1);
  // For a row that is not weak this looks for to_low_device_v2_0, which must not be traced.
  EXPECT_EQ(traced("engine-event", fmt::format("to_low_device_v2_{}", device.reason)).size(), isWeak ? 1 : 0);
}

// Small changes between rows mark the limits: with control 3 and 3500 MB, two cores give reason 3,
// but four cores give none, and neither do two cores with an Adreno 610. The Redmi 8a is found
// with control 2 but not with 1.
constexpr DeviceCase devices[] = {
    {0, 1024, 2, "Tecno", "", 0},    {-3, 1024, 2, "Tecno", "", 0},   {101, 2048, 8, "One", "", 1, 101},
    {100, 2100, 8, "One", "", 0},    {2, 6000, 8, "Redmi 8a", "", 2}, {1, 6000, 8, "Redmi 8a", "", 0},
    {3, 3500, 2, "One", "Plain", 3}, {3, 3500, 4, "One", "Plain", 0}, {3, 3500, 2, "One", "Adreno 610", 0},
};
INSTANTIATE_TEST_SUITE_P(Devices, LowEnd, testing::ValuesIn(devices));

struct DeviceFit : AppTest {
  static void watchFrames(int count, float seconds) {
    for (int frame = 0; frame < count; ++frame) {
      frameClock().advance(seconds);
      SDKManager::Instance().calculatorFps();
    }
  }
};

TEST_F(DeviceFit, ARemoteControlValueSetsTheAdFlagAtOnceAndClassifiesNextTime) {
  play("set device.memoryMb 2000\nremote cf_check_lowdevie_4ad 101\nstart\nwait 1");
  EXPECT_EQ(DeviceClass::isChangeLogicAdsLowRam, 101);
  EXPECT_FALSE(DeviceClass::devicesIsLowEnd);
}

TEST_F(DeviceFit, TheWatchFindsALongSlowStretch) {
  play("start\nwait 0.1");
  // 350 frames of 0.1 s make 35 s at 10 frames per second, which is not yet enough; 20 more reach
  // 37 s and give reason 4.
  watchFrames(350, 0.1f);
  EXPECT_FALSE(DeviceClass::devicesIsLowEnd);
  watchFrames(20, 0.1f);
  play("expect count engine-event to_low_device_v2_4 1");
}

TEST_F(DeviceFit, TheWatchFindsALargeShareOfSlowFrames) {
  play("start\nwait 0.1");
  // The quick frames keep the slow share low at first: 190 of 1490 is about 12.8 percent and
  // passes, while 220 of 1520 is about 14.5 percent and gives reason 5.
  watchFrames(1300, 1.f / 60);
  watchFrames(190, 0.05f);
  EXPECT_FALSE(DeviceClass::devicesIsLowEnd);
  watchFrames(30, 0.05f);
  play("expect count engine-event to_low_device_v2_5 1");
}

TEST_F(DeviceFit, TheActivityMeasuresItsBarAndRunsActions) {
  play("set device.insets.bottom 48\nstart");
  CanvasPropertyOverrider::GetNavigationBarHeight();
  EXPECT_EQ(CanvasPropertyOverrider::offset().height, 48);
  // Atomic because the action may run on another thread; the wait lets it finish while this local
  // still exists.
  std::atomic<int> runs = 0;
  CanvasPropertyOverrider::RunOnAndroidUiThread([&] { ++runs; });
  play("wait 0.1");
  EXPECT_EQ(runs, 1);
}

TEST_F(DeviceFit, TheChoosersKeepTheirLetteringBelowTheNotch) {
  play(R"(pref cf_open_ad_showat int 0
          remote cf_show_langage 3
          set device.insets.top 60
          start
          until 5 shown WrapperChoiseLang
          wait 1)");
  const auto expectBelowNotch = [](const Node& chooser) {
    const Rect safe = service<Display>().safeArea();
    for (const Ref<Label>& label : chooser.allBelow<Label>()) {
      const Rect area = *ui().screenArea(label->node());
      // y grows upwards here, so y plus height is the top edge, the one a notch could cover.
      EXPECT_LE(area.y + area.height, safe.y + safe.height) << label->node().path();
    }
  };
  expectBelowNotch(scene().find<WrapperChoiseLang>()->node());
  play("tap ChooseLanguageCtr.DoneBtn\nwait 1");
  expectBelowNotch(scene().find<WrapperChoiseAge>()->node());
}

// The parameter is a script that leads from the main screen to the one under test; "wait 0" stays
// there.
struct Notch : AppTest, testing::WithParamInterface<const char*> {};

TEST_P(Notch, CoversNoButton) {
  play(R"(pref cf_open_ad_showat int 0
          pref survival_play_count int 2
          set device.insets.top 60
          start
          until 10 shown MainScreen
          wait 2)");
  play(GetParam());
  play("wait 4");
  const Rect safe = service<Display>().safeArea();
  for (const Ref<Button>& button : ui().reachableButtons()) {
    const Rect area = *ui().screenArea(button->node());
    // A button taller than half the safe area is exempt and may reach under the notch: with a safe
    // height of 900, one of 500 passes.
    const bool coversScreen = area.height > safe.height / 2;
    EXPECT_TRUE(coversScreen || area.y + area.height <= safe.y + safe.height) << button->node().path();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, Notch,
                         testing::Values("wait 0", "tap MainScreen.settingBtn", "tap MainScreen.openShopBtn",
                                         "tap MainScreen.playCampaignBtn", "tap MainScreen.playTowerHeroBtns[0]",
                                         "tap MainScreen.playPVPBtns[0]\nuntil 5 shown PVPHomeScreen"));

} // namespace

} // namespace brixo
