#pragma once

#include "sdk/ui/stack/StackedPanel.h"

namespace brixo {

enum class ScreenStatus { Foreground, Background, Destroy };

/// A full screen on the stack of the ScreenManager. An override of one of its hooks must call the hook of this class.
class BaseScreen : public StackedPanel {
public:
  BaseScreen() : StackedPanel("corvelkit: Screen ") {}

  /// Sends the current screen to the background.
  void Show(bool isAni = false, Action showCompleted = {}, Action hideCompleted = {});
  /// Goes to the background, and stays on the stack.
  void Hide(Action hideCompleted = {});
  /// Leaves the stack; the screen under it comes back.
  void Finish(bool isAni = false, Action hideCompleted = {});
  void GotoForeground();

  /// The player can use it; a popup or another screen is in the way.
  virtual void onEnableControl();
  virtual void onDisableControl();

  ScreenStatus status() const { return screenStatus; }
  /// Whether its node is shown, which lags behind `status` while a clip plays.
  ScreenStatus nodeStatus() const { return nodeStatus_; }

protected:
  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onDisable() override { nodeStatus_ = ScreenStatus::Background; }
  void OnShowFinish() override;

private:
  void pushCurrScreenToBg() const;
  void leaveAs(ScreenStatus status, Action hideCompleted);
  void animateOut(bool isAni, Action done);
  void Destroy();
  void checkFlow() const;

  ScreenStatus screenStatus = ScreenStatus::Foreground, nodeStatus_ = ScreenStatus::Background;
  bool isCallShow = false;
  /// Its last entrance, and its last exit, were animated.
  bool isAniShow = false, isAniHide = false;
  /// How many of the hooks of this class have run.
  int flagCheckFollow = 0;
};

} // namespace brixo
