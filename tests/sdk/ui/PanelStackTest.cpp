/*
 * Takes popups and screens through their show and hide animations in a bare engine, and checks
 * which of them show, in what order, and when callbacks run. Panels gives each panel a node with
 * an animation and one shared clip, so the length of each wait decides whether a transition is
 * still under way. The popup tests mostly read the shown children of the popup node from back to
 * front; the others go by status, log lines and whether a Ref still holds.
 */
#include "engine/content/Register.h"
#include "engine/ui/Blocker.h"
#include "sdk/ui/stack/PopupManager.h"
#include "sdk/ui/stack/TmpScreen.h"
#include "support/EngineTest.h"

namespace brixo {
namespace {

using testing::ElementsAre;

// Its onCreate does not call the base's, which the last test expects to surface as an incorrect
// screen flow.
struct ForgetfulScreen : BaseScreen {
  void onCreate() override {}
};

struct Panels : EngineTest {
  template <class T>
  T& add(Node& parent, const char* name) {
    Node& node = parent.addChild(name);
    node.add<PanelAnimation>();
    T& panel = node.add<T>();
    panel.showAnimationClip = panel.hideAnimationClip = &clip;
    return panel;
  }
  BasePopup& addPopup(const char* name) { return add<BasePopup>(*popups, name); }

  /// What shows of the popups and the dimmer, from the back.
  std::vector<std::string> layers() const {
    std::vector<std::string> names;
    for (const Node* child : popups->children()) {
      if (child->isShown()) names.push_back(child->name);
    }
    return names;
  }
  // Counts the lines equal to `line` over the whole test, as nothing here clears the recorder.
  ptrdiff_t logged(const std::string& line) { return std::ranges::count(traced.lines("log"), line); }

  // At 60 frames a second this takes 15 frames: runSeconds(0.3f) runs 18 and outlasts it,
  // runSeconds(0.2f) runs 12 and does not.
  const PanelClip clip{.length = 0.25f};
  Ref<Node> popups = PopupManager::Instance().node().findChild("Canvas/Popups");
  Ref<Node> screens = ScreenManager::Instance().node().findChild("Screens");
};

TEST_F(Panels, TheDimmerLiesUnderTheTopPopupAndGoesWithTheLast) {
  TmpScreen::Instance().Show();
  BasePopup &a = addPopup("A"), &b = addPopup("B");
  a.isCache = b.isCache = true;
  a.Show();
  // The overlay option lets A stay on show beneath B; without it B would wait for A to go, as in
  // the next test.
  b.Show({.overlay = true});
  EXPECT_THAT(layers(), ElementsAre("A", "Dim", "B"));
  EXPECT_EQ(b.SortOrder(), a.SortOrder() + 1);
  a.Show();
  EXPECT_THAT(layers(), ElementsAre("B", "Dim", "A"));

  a.Hide();
  runSeconds(0.3f);
  EXPECT_THAT(layers(), ElementsAre("Dim", "B"));
  // The count stays at one while B is open; the screen gets control back only when the last popup
  // goes.
  EXPECT_EQ(logged("corvelkit: Screen onEnableControl of TmpScreen"), 1);
  b.Hide();
  runSeconds(0.3f);
  EXPECT_THAT(layers(), testing::IsEmpty());
  EXPECT_EQ(logged("corvelkit: Screen onEnableControl of TmpScreen"), 2);
}

TEST_F(Panels, APopupWaitsForTheOneThatItReplaces) {
  std::vector<std::string> heard;
  const Ref<BasePopup> a = addPopup("A");
  a->Show({.hideCompletedCallback = [&] { heard.push_back("A gone"); }});
  addPopup("B").Show({.showCompletedCallback = [&] { heard.push_back("B there"); }});
  runSeconds(0.2f);
  EXPECT_THAT(layers(), testing::Not(testing::Contains("B")));
  runSeconds(0.5f);
  EXPECT_THAT(layers(), ElementsAre("Dim", "B"));
  EXPECT_THAT(heard, ElementsAre("A gone", "B there"));
  // Unlike the popups of the first test, A has no isCache set, and its Ref turns null once it has
  // gone.
  EXPECT_FALSE(a);
}

TEST_F(Panels, APopupCanComeBackWhileItGoesAndGoesAtOnceInAFrozenGame) {
  const Ref<BasePopup> popup = addPopup("A");
  popup->Show();
  popup->Hide();
  popup->Show();
  runSeconds(1);
  EXPECT_TRUE(PopupManager::Instance().CheckStack(typeid(BasePopup)));
  // With time stopped no animation could end, so the hide has to finish within the call.
  frameClock().timeScale = 0;
  EXPECT_FALSE(PopupManager::Instance().SequenceHidePopup());
  EXPECT_FALSE(popup);
}

TEST_F(Panels, AScreenComesBackWhenTheOneAboveFinishes) {
  TmpScreen& below = TmpScreen::Instance();
  runSeconds(1);
  const Ref<BaseScreen> above = add<BaseScreen>(*screens, "Above");
  above->Show(true);
  EXPECT_EQ(below.status(), ScreenStatus::Background);
  EXPECT_FALSE(below.node().isShown());
  runSeconds(1);
  above->Finish();
  // Finish lets the screen animate out first, so it is gone only after the wait.
  EXPECT_TRUE(above);
  runSeconds(1);
  EXPECT_FALSE(above);
  EXPECT_TRUE(below.node().isShown() && ScreenManager::Instance().currentScreen.get() == &below);
}

TEST_F(Panels, MistakesOfASubclassAreReported) {
  EXPECT_THROW(ScreenManager::Instance().CreateNewInstance<ForgetfulScreen>(), ContentError);
  add<ForgetfulScreen>(*screens, "Forgetful");
  runSeconds(0.6f);
  // Takes the error as well as checking it; left in place, it would fail the test in TearDown.
  EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("screen flow is incorrect")));
}

} // namespace

} // namespace brixo
