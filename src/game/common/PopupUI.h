#pragma once

#include "engine/scene/Component.h"

namespace brixo {

class UIManager;

enum class PopupName { SETTING, SHOPCOIN };

/// A popup of the game scene, which any mode may open through the UIManager.
class PopupUI : public Component {
public:
  PopupName popupName = PopupName::SETTING;

  /// Once, at boot, while it is still hidden. An override sets `popupName`.
  virtual void Initialize(UIManager& manager);
  virtual void Show() { node().show(); }
  virtual void Hide() { node().hide(); }

protected:
  Ref<UIManager> uiManager;
};

} // namespace brixo
