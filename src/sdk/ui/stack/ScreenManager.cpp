/*
 * Leaves the first shown screen as the last visible child when the manager starts, and turns
 * popups opening and closing into control off and on for the current screen.
 */
#include "sdk/ui/stack/ScreenManager.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(ScreenManager);

void ScreenManager::onCreate() {
  if (!settleIn(claimInstance())) return;
  bool hasScreen = false;
  for (int index = 0; index < parent->childCount(); ++index) {
    Node& child = parent->child(index);
    // This comes before the flag is updated, so the screen that sets it stays and only later
    // children are hidden.
    if (hasScreen) child.hide();
    hasScreen = hasScreen || (child.isShown() && child.find<BaseScreen>());
  }
}

void ScreenManager::showPopup() const {
  if (currentScreen) currentScreen->onDisableControl();
}

void ScreenManager::hidePopup() const {
  if (currentScreen) currentScreen->onEnableControl();
}

} // namespace brixo
