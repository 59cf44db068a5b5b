/*
 * Combines its settings with the inherited ones, so a group can restrict its ancestors' state but
 * not lift it.
 */
#include "engine/ui/Group.h"

#include <algorithm>

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(Group);

void Group::affect(Surroundings& around) const {
  around.tint.a *= std::clamp(alpha, 0.f, 1.f);
  around.usable = around.usable && usable;
  around.touchable = around.touchable && touchable;
}

} // namespace brixo
