#pragma once

#include "engine/render/Camera.h"
#include "sdk/core/SharedInstance.h"
#include "sdk/ui/stack/BasePopup.h"
#include "sdk/ui/stack/PanelManager.h"

namespace brixo {

/// Keeps the stack of popups, with one dimmer that lies just under the top one. It is made on first use.
class PopupManager : public PanelManager, public SharedInstance<PopupManager> {
public:
  static constexpr auto fields() {
    return PanelManager::fields() + Fields{FIELD(camera), FIELD(transparent), FIELD(usingDefaultTransparent)};
  }

  static PopupManager& Instance() { return Exists() ? *Find() : LoadResource<PopupManager>("Popup/PopupManager"); }
  static Ref<PopupManager> CheckInstance() { return Find(); }

  template <class T>
  Ref<T> CheckExistPopup() const {
    return findExisting<T>();
  }
  template <class T>
  T& CheckInstancePopupPrebab() {
    return CreateNewInstance<T>();
  }

  /// Puts the dimmer under `topPopup`; without `active`, under the popup that is left when that one has gone.
  void ChangeTransparentOrder(const Node& topPopup, bool active);
  /// Hides the top popup, and answers whether any is still on the stack.
  bool SequenceHidePopup(StackedPanel::Action cb = {});
  void ActiveCamera() { camera->node().show(); }
  void DisableCamera() { camera->node().hide(); }

private:
  void onCreate() override;
  void dimUnder(const Node& popup);

  /// For popups that bring things of the world along.
  Ref<Camera> camera;
  Ref<Node> transparent;
  bool usingDefaultTransparent = true;
};

template <class T>
using SingletonPopup = SingletonPanel<T, BasePopup, PopupManager>;

} // namespace brixo
