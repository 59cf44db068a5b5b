#pragma once

#include "sdk/core/SharedInstance.h"
#include "sdk/ui/stack/BaseScreen.h"
#include "sdk/ui/stack/PanelManager.h"

namespace brixo {

/// Keeps the stack of full screens, of which only the top one shows. It is made on first use.
class ScreenManager : public PanelManager, public SharedInstance<ScreenManager> {
public:
  static constexpr auto fields() { return PanelManager::fields() + Fields{FIELD(currentScreen)}; }

  static ScreenManager& Instance() { return Exists() ? *Find() : LoadResource<ScreenManager>("Popup/ScreenManager"); }
  static Ref<ScreenManager> CheckInstance() { return Find(); }

  template <class T>
  Ref<T> CheckExistScreen() const {
    return findExisting<T>();
  }
  template <class T>
  T& CheckInstanceScreenPrebab() {
    return CreateNewInstance<T>();
  }

  /// The first popup opens over the current screen; the last one closes.
  void showPopup() const;
  void hidePopup() const;

  Ref<BaseScreen> currentScreen;

private:
  void onCreate() override;
};

template <class T>
using SingletonScreen = SingletonPanel<T, BaseScreen, ScreenManager>;

} // namespace brixo
