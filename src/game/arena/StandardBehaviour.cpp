/*
 * Writes a debugging line, with the node's path in brackets if one is given, while the shared
 * switch is on.
 */
#include "game/arena/StandardBehaviour.h"

#include "base/Log.h"
#include "engine/content/Register.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(StandardBehaviour);

void StandardBehaviour::Log(std::string_view message, Ref<Node> context) {
  if (logs) logLine("{}{}", message, context ? " (" + context->path() + ")" : "");
}

} // namespace brixo::ZAV
