/*
 * Drives a panel's arrival and departure as timed steps: a clip plays, a pause follows, then a
 * callback runs. A panel has one pending step at a time, because each wait first stops the
 * previous one. On departure the panel leaves its manager's stack before its node is cached or
 * destroyed.
 */
#include "sdk/ui/stack/StackedPanel.h"

#include <algorithm>

#include "base/Log.h"
#include "sdk/ui/stack/PanelManager.h"

namespace brixo {

void StackedPanel::ChangeSortOrder(int order) {
  mSortOrder = order;
  // Among 3 siblings an order of 7 gives index 2, while `mSortOrder` stays 7.
  if (const Ref<Node> parent = node().parent()) node().setSiblingIndex(std::clamp(order, 0, parent->childCount() - 1));
}

void StackedPanel::OnShowFinish() {
  logStep("OnShowFinish");
  // The call goes through a copy, so the callback may replace the member while it runs.
  if (const Action callback = showCompletedCallback) callback();
}

void StackedPanel::logStep(std::string_view step, std::string_view remark) const {
  logLine("{}{} {}{}", logPrefix_, step, node().name, remark);
}

float StackedPanel::lengthOf(const PanelClip* clip) const {
  return clip && node().find<PanelAnimation>() ? clip->length : 0;
}

void StackedPanel::playThen(const PanelClip* clip, float pause, Action done) {
  const Ref<PanelAnimation> animation = node().find<PanelAnimation>();
  if (animation) clip ? animation->play(*clip) : animation->rest();
  waitThen(animation && clip ? clip->length + pause : 0, std::move(done));
}

void StackedPanel::waitThen(float seconds, Action done) {
  step_.stop();
  // With nothing to wait for, `done` runs before this call returns.
  if (seconds <= 0) return done();
  step_ = after(seconds, std::move(done));
}

void StackedPanel::animateIn(const PanelClip* clip, float pause) {
  node().show();
  playThen(clip, pause, [this] { OnShowFinish(); });
}

void StackedPanel::retireFrom(PanelManager& manager) {
  logStep("Destroy");
  manager.stack.remove(*this);
  if (!isCache) return node().destroyNow();
  node().hide();
  if (!manager.stack.cache(*this)) logStep("Destroy", ", cache follow err");
}

void StackedPanel::reportHidden(PanelManager& manager) {
  // The member is emptied before the call, so coming back here from the callback does not run it
  // again.
  if (const Action callback = std::exchange(hideCompletedCallback, {})) callback();
  manager.ResetOrder();
}

} // namespace brixo
