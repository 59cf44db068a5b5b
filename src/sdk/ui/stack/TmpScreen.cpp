/*
 * Registers a screen component that adds no behaviour of its own.
 */
#include "sdk/ui/stack/TmpScreen.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(TmpScreen);

} // namespace brixo
