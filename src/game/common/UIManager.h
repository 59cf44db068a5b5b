#pragma once

#include <vector>

#include "game/common/GameFlow.h"
#include "game/common/PopupUI.h"
#include "game/common/ScreenUI.h"
#include "game/common/TopUI.h"
#include "game/common/TransitionUI.h"

namespace brixo {

class Canvas;

/// Knows the screens and popups of the game scene, the top bar and the cover that hides a change of mode.
class UIManager : public Singleton<UIManager> {
public:
  Ref<TopUI> topUI;
  Ref<TransitionUI> transition;
  Ref<GameFlow> manager;

  static constexpr auto fields() {
    return Fields{FIELD(screens), FIELD(popups), FIELD(topUI), FIELD(transition), FIELD(canvasScaler)};
  }

  void Initialize(GameFlow& gameManager);

  /// Answers the last screen of that name.
  Ref<ScreenUI> ActiveScreen(ScreenName screenName, bool hideAll, bool showTopUI);
  void DeactiveAllScreen();
  Ref<ScreenUI> GetScreen(ScreenName screenName) const;
  /// Shows every popup of that name, and answers the last.
  Ref<PopupUI> ShowPopup(PopupName popupName);
  Ref<PopupUI> GetPopup(PopupName popupName) const;

  template <class T>
  Ref<T> ActiveScreen(ScreenName screenName, bool hideAll, bool showTopUI) {
    return ActiveScreen(screenName, hideAll, showTopUI).as<T>();
  }
  template <class T>
  Ref<T> GetScreen(ScreenName screenName) const {
    return GetScreen(screenName).as<T>();
  }
  template <class T>
  Ref<T> ShowPopup(PopupName popupName) {
    return ShowPopup(popupName).as<T>();
  }
  template <class T>
  Ref<T> GetPopup(PopupName popupName) const {
    return GetPopup(popupName).as<T>();
  }

private:
  std::vector<Ref<ScreenUI>> screens;
  std::vector<Ref<PopupUI>> popups;
  std::vector<Ref<Canvas>> canvasScaler;
};

} // namespace brixo
