/*
 * Sets up the popup manager and moves its one dimmer as popups come and go.
 */
#include "sdk/ui/stack/PopupManager.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(PopupManager);

void PopupManager::onCreate() {
  if (!settleIn(claimInstance())) return;
  DisableCamera();
  if (const Ref<Camera> main = Camera::main()) camera->size = main->size;
}

void PopupManager::ChangeTransparentOrder(const Node& topPopup, bool active) {
  if (active) return dimUnder(topPopup);
  transparent->hide();
  // Goes from the bottom up, so the last popup to get the dimmer is the highest one still shown.
  // The leaving popup is skipped, as it may still be on the stack.
  for (const Ref<StackedPanel>& popup : stack.panels()) {
    if (&popup->node() != &topPopup && popup.as<BasePopup>()->isShown()) dimUnder(popup->node());
  }
}

void PopupManager::dimUnder(const Node& popup) {
  transparent->setShown(usingDefaultTransparent);
  transparent->bringToFront();
  // From the front, the dimmer takes the popup's index and pushes it up: a popup at 2 moves to 3.
  if (popup.parent() == parent) transparent->setSiblingIndex(popup.siblingIndex());
}

bool PopupManager::SequenceHidePopup(StackedPanel::Action cb) {
  const Ref<BasePopup> top = stack.top().as<BasePopup>();
  top ? top->Hide(std::move(cb)) : transparent->hide();
  return !stack.isEmpty();
}

} // namespace brixo
