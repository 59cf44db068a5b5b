/*
 * Registers the AdjustHelper component with the engine's content register.
 */
#include "sdk/analytics/AdjustHelper.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(AdjustHelper);

} // namespace brixo
