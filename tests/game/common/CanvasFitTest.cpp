/*
 * Widens the window while the menu is open and checks that the distance between two buttons, which
 * does not depend on where the menu sits, stays within 5 pixels.
 */
#include "engine/window/Display.h"
#include "playtest/Place.h"
#include "support/AppTest.h"

namespace brixo {
namespace {

using CanvasFitTest = AppTest;

TEST_F(CanvasFitTest, AWindowMadeWideKeepsItsButtonsTheirSize) {
  const auto gap = [] {
    return playtest::Place("MainScreen.playCampaignBtn").point().y -
           playtest::Place("MainScreen.playSurvivalBtn").point().y;
  };
  play("pref cf_open_ad_showat int 0\nstart\nuntil 10 shown MainScreen\nwait 2");
  const float onAPhone = gap();
  service<Display>().width = 720;
  play("wait 0.1");
  EXPECT_NEAR(gap(), onAPhone, 5);
}

} // namespace
} // namespace brixo
