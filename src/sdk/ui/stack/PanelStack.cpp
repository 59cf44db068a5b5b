/*
 * Keeps the open panels in a vector with the top one at the back. Entries whose panel was
 * destroyed are left out of the copy that panels() returns, and putOnTop drops them from open_
 * itself.
 */
#include "sdk/ui/stack/PanelStack.h"

#include <algorithm>

namespace brixo {
namespace {

auto is(const StackedPanel& panel) {
  return [&panel](const Ref<StackedPanel>& entry) { return entry.get() == &panel; };
}

} // namespace

PanelStack::Panels PanelStack::panels() const {
  Panels alive = open_;
  std::erase(alive, Ref<StackedPanel>());
  return alive;
}

Ref<StackedPanel> PanelStack::top() const {
  const Panels alive = panels();
  return alive.empty() ? nullptr : alive.back();
}

bool PanelStack::contains(const StackedPanel& panel) const { return std::ranges::any_of(open_, is(panel)); }

void PanelStack::putOnTop(StackedPanel& panel) {
  // Dead entries must go first, because push and MoveElementToTopStack read the last or first
  // entry without a null test.
  open_ = panels();
  contains(panel) ? MoveElementToTopStack(panel) : push(panel);
  if (open_.size() > 1) panel.node().bringToFront();
}

void PanelStack::push(StackedPanel& panel) {
  std::erase_if(cached_, is(panel));
  panel.mSortOrder = open_.empty() ? panel.node().siblingIndex() : open_.back()->mSortOrder + 1;
  open_.emplace_back(panel);
}

void PanelStack::MoveElementToTopStack(StackedPanel& panel) {
  // Read before the removal, as the panel may be the bottom one itself. With A, B, C at 4, 5, 6,
  // moving A up gives B 4, C 5, A 6.
  int order = open_.front()->mSortOrder;
  remove(panel);
  open_.emplace_back(panel);
  for (const Ref<StackedPanel>& entry : open_) entry->mSortOrder = order++;
}

void PanelStack::remove(const StackedPanel& panel) { std::erase_if(open_, is(panel)); }

bool PanelStack::cache(StackedPanel& panel) {
  if (std::ranges::any_of(cached_, is(panel))) return false;
  cached_.emplace_back(panel);
  return true;
}

} // namespace brixo
