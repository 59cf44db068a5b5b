#pragma once

#include <vector>

#include "sdk/ui/stack/StackedPanel.h"

namespace brixo {

/// The panels that are open, from the bottom up, and those that wait to be used again.
class PanelStack {
public:
  using Panels = std::vector<Ref<StackedPanel>>;

  /// Without those that were destroyed meanwhile.
  Panels panels() const;
  bool isEmpty() const { return !top(); }
  Ref<StackedPanel> top() const;
  bool contains(const StackedPanel& panel) const;

  /// Pushes the panel, or moves it up if it is there already. Either way it is drawn over the others.
  void putOnTop(StackedPanel& panel);
  void remove(const StackedPanel& panel);
  /// False when it was in the cache already.
  bool cache(StackedPanel& panel);

private:
  void push(StackedPanel& panel);
  void MoveElementToTopStack(StackedPanel& panel);

  Panels open_, cached_;
};

} // namespace brixo
