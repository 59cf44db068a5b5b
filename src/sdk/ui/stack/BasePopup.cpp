/*
 * Takes a popup through its life: Show puts it on the PopupManager's stack and animates it in,
 * Hide plays the exit clip, and Destroy then retires it and reports that it is hidden. Without
 * overlay, a popup first hides those it replaces and waits for their exit clips. The ScreenManager
 * is told when the first popup opens and when the stack is empty again.
 */
#include "sdk/ui/stack/BasePopup.h"

#include <ranges>

#include "engine/content/Register.h"
#include "sdk/ui/stack/PopupManager.h"
#include "sdk/ui/stack/ScreenManager.h"

namespace brixo {
namespace {

void switchCamera(bool isOn) {
  isOn ? PopupManager::Instance().ActiveCamera() : PopupManager::Instance().DisableCamera();
}

} // namespace

REGISTER_COMPONENT(BasePopup);

void BasePopup::Show(ShowOptions options) {
  logStep("Show");
  PanelStack& stack = PopupManager::Instance().stack;
  // Must be tested before this popup goes on the stack, since afterwards the stack is not empty.
  if (ScreenManager::Exists() && stack.isEmpty()) ScreenManager::Instance().showPopup();
  switchCamera(options.isRenderCamera);
  if (isShowed) {
    stack.putOnTop(*this);
    return Reshow();
  }
  showCompletedCallback = std::move(options.showCompletedCallback);
  hideCompletedCallback = std::move(options.hideCompletedCallback);
  isShowed = true;
  const float wait = takeTop(options.overlay);
  // Hiding the replaced popups switched the camera off, as Hide does by default, so the choice is
  // applied again.
  switchCamera(options.isRenderCamera);
  if (wait > 0) node().hide();
  waitThen(wait, [this] { enter(0.1f); });
}

float BasePopup::takeTop(bool overlay) {
  PanelStack& stack = PopupManager::Instance().stack;
  stack.remove(*this);
  const PanelStack::Panels replaced = overlay ? PanelStack::Panels() : stack.panels();
  // The old popups leave the stack and this one enters before any Hide runs, so the dimmer settles
  // under this popup and not under one that is about to go.
  for (const Ref<StackedPanel>& panel : replaced) stack.remove(*panel);
  stack.putOnTop(*this);

  float wait = 0;
  for (const auto& panel : std::views::reverse(replaced)) {
    const Ref<BasePopup> popup = panel.as<BasePopup>();
    if (!popup) continue;
    // In a frozen game they go at once, and a wait would never end.
    if (frameClock().timeScale != 0) wait += popup->lengthOf(popup->hideAnimationClip);
    popup->Hide();
  }
  return wait;
}

void BasePopup::Reshow() {
  logStep("Reshow");
  enter(0);
}

void BasePopup::enter(float pause) {
  PopupManager::Instance().ChangeTransparentOrder(node(), true);
  animateIn(showAnimationClip, pause);
}

void BasePopup::Hide(Action hideCompleted, bool isRenderCamera) {
  logStep("Hide");
  if (hideCompleted) hideCompletedCallback = std::move(hideCompleted);
  switchCamera(isRenderCamera);
  // A second Hide during the exit clip stops here, though a callback passed to it has already
  // replaced the earlier one.
  if (!std::exchange(isShowed, false)) return;
  PopupManager::Instance().ChangeTransparentOrder(node(), false);
  playThen(frameClock().timeScale == 0 ? nullptr : hideAnimationClip, 0, [this] { Destroy(); });
}

void BasePopup::Destroy() {
  PopupManager& manager = PopupManager::Instance();
  retireFrom(manager);
  reportHidden(manager);
  if (ScreenManager::Exists() && manager.stack.isEmpty()) ScreenManager::Instance().hidePopup();
}

} // namespace brixo
