#pragma once

#include "engine/scene/Component.h"

namespace brixo {

class UIManager;

enum class ScreenName { MAINMENU, INGAME, WIN, LOSE };

/// A screen of the game scene. It is shown and hidden, never made or destroyed.
class ScreenUI : public Component {
public:
  ScreenName screenName = ScreenName::MAINMENU;

  /// Once, at boot, while it is still hidden. Sets `screenName`.
  virtual void Initialize(UIManager& uiManager) = 0;
  virtual void Active() { node().show(); }
  virtual void Deactive() { node().hide(); }
};

} // namespace brixo
