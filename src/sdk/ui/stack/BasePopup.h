#pragma once

#include "sdk/ui/stack/StackedPanel.h"

namespace brixo {

/// A modal popup on the stack of the PopupManager.
class BasePopup : public StackedPanel {
public:
  struct ShowOptions {
    Action showCompletedCallback, hideCompletedCallback;
    /// The open popups stay under it. Otherwise they go first.
    bool overlay = false;
    bool isRenderCamera = false;
  };

  BasePopup() : StackedPanel("corvelkit: popup ") {}

  void Show() { Show(ShowOptions()); }
  void Show(ShowOptions options);
  /// Plays its entrance again.
  void Reshow();
  /// A callback takes the place of the one given to `Show`.
  void Hide(Action hideCompleted = {}, bool isRenderCamera = false);
  virtual void OnCloseClick() { Hide(); }

  bool isShown() const { return isShowed; }

protected:
  void onCreate() override { logStep("Create"); }

private:
  /// Takes the top of the stack, and answers how long the popups that it replaces take to go.
  float takeTop(bool overlay);
  void enter(float pause);
  void Destroy();

  bool isShowed = false;
};

} // namespace brixo
