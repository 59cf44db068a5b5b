/*
 * Moves a screen between foreground, background and removal. Show hides the current screen, takes
 * its place in the ScreenManager and goes on top of the stack. Hide leaves the screen on the
 * stack, while Finish ends in Destroy, which shows the screen below if this one was current. The
 * hooks onCreate, onEnable and onStart each add to a counter that checkFlow reads after the
 * entrance.
 */
#include "sdk/ui/stack/BaseScreen.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/content/Register.h"
#include "sdk/ui/stack/ScreenManager.h"

namespace brixo {

REGISTER_COMPONENT(BaseScreen);

void BaseScreen::onCreate() {
  logStep("Create");
  ++flagCheckFollow;
}

void BaseScreen::onEnable() {
  nodeStatus_ = ScreenStatus::Foreground;
  ++flagCheckFollow;
}

void BaseScreen::onStart() {
  ++flagCheckFollow;
  // A Show that came before the start has set isCallShow, so the screen does not enter twice.
  if (!isCallShow) Show();
}

void BaseScreen::Show(bool isAni, Action showCompleted, Action hideCompleted) {
  logStep("Show");
  isCallShow = true;
  screenStatus = ScreenStatus::Foreground;
  showCompletedCallback = std::move(showCompleted);
  hideCompletedCallback = std::move(hideCompleted);
  ScreenManager& manager = ScreenManager::Instance();
  // Has to come before currentScreen is replaced, because pushCurrScreenToBg reads from the
  // manager which screen to hide.
  if (!manager.stack.isEmpty()) pushCurrScreenToBg();
  manager.currentScreen = this;
  manager.stack.putOnTop(*this);
  // A screen whose last exit was animated also enters animated, even when isAni is false.
  isAniShow = isAni || isAniHide;
  animateIn(isAniShow ? showAnimationClip : nullptr, 0.1f);
}

void BaseScreen::pushCurrScreenToBg() const {
  logStep("pushCurrScreenToBg");
  const Ref<BaseScreen> current = ScreenManager::Instance().currentScreen;
  // One that is finishing must go on to its removal.
  if (current && current.get() != this && current->screenStatus != ScreenStatus::Destroy) current->Hide();
}

void BaseScreen::GotoForeground() {
  logStep("GotoForeground");
  isCallShow = true;
  screenStatus = ScreenStatus::Foreground;
  animateIn(showAnimationClip, 0);
}

void BaseScreen::onEnableControl() { logLine("corvelkit: Screen onEnableControl of {}", node().name); }

void BaseScreen::onDisableControl() { logLine("corvelkit: Screen onDisableControl of {}", node().name); }

void BaseScreen::OnShowFinish() {
  onEnableControl();
  after(0.5f, [this] { checkFlow(); });
  StackedPanel::OnShowFinish();
}

void BaseScreen::checkFlow() const {
  // On a first showing the three hooks bring the count to 3. With one base call left out it is 2,
  // which throws if the node is shown in the scene.
  if (flagCheckFollow > 2 || !node().isShownInScene()) return;
  throw std::logic_error(node().name + ": the screen flow is incorrect; check the overrides of onCreate and onEnable");
}

void BaseScreen::Hide(Action hideCompleted) {
  logStep("Hide");
  leaveAs(ScreenStatus::Background, std::move(hideCompleted));
  // The new status and the loss of control apply even to a node that is not shown. Clearing
  // isCallShow keeps a second Hide from starting another exit.
  if (!node().isShown() || !std::exchange(isCallShow, false)) return;
  animateOut(isAniShow, [this] {
    node().hide();
    reportHidden(ScreenManager::Instance());
  });
}

void BaseScreen::Finish(bool isAni, Action hideCompleted) {
  logStep("Finish");
  leaveAs(ScreenStatus::Destroy, std::move(hideCompleted));
  animateOut(node().isShown() && (isAni || isAniShow), [this] { Destroy(); });
}

void BaseScreen::leaveAs(ScreenStatus status, Action hideCompleted) {
  screenStatus = status;
  if (hideCompleted) hideCompletedCallback = std::move(hideCompleted);
  onDisableControl();
}

void BaseScreen::animateOut(bool isAni, Action done) {
  isAniHide = isAni;
  playThen(isAni ? hideAnimationClip : nullptr, 0, std::move(done));
}

void BaseScreen::Destroy() {
  ScreenManager& manager = ScreenManager::Instance();
  // Read before currentScreen is cleared, since the screen below returns only when the current one
  // goes, not when one in the background is finished.
  const bool wasCurrent = manager.currentScreen.get() == this;
  isCallShow = false;
  if (wasCurrent) manager.currentScreen = nullptr;
  retireFrom(manager);
  if (const Ref<BaseScreen> below = manager.stack.top().as<BaseScreen>(); below && wasCurrent) below->Show();
  reportHidden(manager);
}

} // namespace brixo
