/*
 * On enable, starts a routine that waits for the delay and then refreshes the node's Layout, if
 * there is one.
 */
#include "sdk/ui/RefreshLayoutGroup.h"

#include "engine/content/Register.h"
#include "engine/ui/Layout.h"

namespace brixo {

REGISTER_COMPONENT(RefreshLayoutGroup);

void RefreshLayoutGroup::onEnable() {
  if (refreshOnEnable) startRoutine(refresh());
}

Routine RefreshLayoutGroup::refresh() {
  co_await waitSeconds(delay);
  if (const Ref<Layout> group = node().find<Layout>()) group->refresh();
}

} // namespace brixo
