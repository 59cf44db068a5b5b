/*
 * Shows, hides and looks up screens and popups by the name each one holds. Those names are set in
 * their own Initialize, so Initialize has to run here before any lookup; until then a screen
 * answers to MAINMENU and a popup to SETTING. Several may hold the same name, and the methods
 * differ in which of them they answer.
 */
#include "game/common/UIManager.h"

#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "game/common/CanvasFit.h"

namespace brixo {

REGISTER_COMPONENT(UIManager);

void UIManager::Initialize(GameFlow& gameManager) {
  manager = gameManager;
  for (const auto& canvas : canvasScaler) CanvasFit::keep(*canvas);
  for (const auto& screen : screens) screen->Initialize(*this);
  for (const auto& popup : popups) popup->Initialize(*this);
  topUI->Initialize();
}

Ref<ScreenUI> UIManager::ActiveScreen(ScreenName screenName, bool hideAll, bool showTopUI) {
  // Takes effect even when no screen has the name.
  topUI->SetActive(showTopUI);
  Ref<ScreenUI> last;
  for (const auto& screen : screens) {
    if (screen->screenName == screenName) {
      screen->Active();
      last = screen;
    } else if (hideAll) {
      // Without hideAll the other screens stay as they are.
      screen->Deactive();
    }
  }
  return last;
}

void UIManager::DeactiveAllScreen() {
  topUI->SetActive(false);
  for (const auto& screen : screens) screen->Deactive();
}

Ref<ScreenUI> UIManager::GetScreen(ScreenName screenName) const {
  // Answers the first match, where ActiveScreen answers the last; null if there is none.
  const auto first = std::ranges::find(screens, screenName, &ScreenUI::screenName);
  return first == screens.end() ? nullptr : *first;
}

Ref<PopupUI> UIManager::ShowPopup(PopupName popupName) {
  for (const auto& popup : popups) {
    if (popup->popupName == popupName) popup->Show();
  }
  return GetPopup(popupName);
}

Ref<PopupUI> UIManager::GetPopup(PopupName popupName) const {
  // Searches from the back, to find the popup that ShowPopup opened last.
  const auto last = std::ranges::find(popups.rbegin(), popups.rend(), popupName, &PopupUI::popupName);
  return last == popups.rend() ? nullptr : *last;
}

} // namespace brixo
