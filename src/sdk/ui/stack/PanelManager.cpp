/*
 * Holds the parts of a panel manager that need no template parameter: the type check, the setup
 * and the error for a missing template.
 */
#include "sdk/ui/stack/PanelManager.h"

#include <fmt/format.h>

#include "base/TypeName.h"
#include "engine/content/ContentFiles.h"

namespace brixo {

bool PanelManager::CheckStack(const std::type_info& type) const {
  const StackedPanel* top = stack.top().get();
  // Dereferencing gives the panel's dynamic type, so a subclass of the asked type does not match.
  return top && typeid(*top) == type;
}

bool PanelManager::settleIn(bool isFirst) {
  defaultSortingOrder = canvas->order;
  isFirst ? node().keepAcrossScenes() : node().destroy();
  return isFirst;
}

void PanelManager::throwNoTemplate(const std::type_info& type) const {
  throw ContentError(fmt::format("{} has no template of {}", node().name, typeName(type)));
}

} // namespace brixo
