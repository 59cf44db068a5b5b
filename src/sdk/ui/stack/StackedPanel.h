#pragma once

#include <functional>
#include <string_view>

#include "sdk/ui/stack/PanelAnimation.h"

namespace brixo {

class PanelManager;

/// What popups and screens share: a place on a stack, the clips with which they come and go, and their callbacks.
class StackedPanel : public Component {
public:
  using Action = std::function<void()>;

  static constexpr auto fields() { return Fields{FIELD(showAnimationClip), FIELD(hideAnimationClip), FIELD(isCache)}; }

  int SortOrder() const { return mSortOrder; }
  /// Also moves it to that place among its siblings.
  void ChangeSortOrder(int order);

  const PanelClip* showAnimationClip = nullptr;
  const PanelClip* hideAnimationClip = nullptr;
  /// Once it is removed it waits, hidden, to be shown again.
  bool isCache = false;

protected:
  /// `logPrefix` begins its log lines.
  explicit StackedPanel(std::string_view logPrefix) : logPrefix_(logPrefix) {}

  virtual void OnShowFinish();
  void logStep(std::string_view step, std::string_view remark = "") const;

  /// 0 for a clip that it cannot play.
  float lengthOf(const PanelClip* clip) const;
  /// Calls `done` so long after the clip has ended; without a clip, at once. Both end the step that was under way.
  void playThen(const PanelClip* clip, float pause, Action done);
  void waitThen(float seconds, Action done);
  /// Shows its node, and calls `OnShowFinish` after the clip.
  void animateIn(const PanelClip* clip, float pause);
  /// Leaves the stack, for the cache or for good.
  void retireFrom(PanelManager& manager);
  /// The hide callback runs once, and the canvas gets its usual order back.
  void reportHidden(PanelManager& manager);

  Action hideCompletedCallback, showCompletedCallback;

private:
  friend class PanelStack;

  std::string_view logPrefix_;
  int mSortOrder = 0;
  Task step_;
};

} // namespace brixo
