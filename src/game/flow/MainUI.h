#pragma once

#include "game/common/ScreenUI.h"

namespace brixo {

/// A further layer that shows and hides with the main menu.
class MainUI : public ScreenUI {
public:
  void Initialize(UIManager&) override { screenName = ScreenName::MAINMENU; }
};

} // namespace brixo
