/*
 * Registers the component that holds the language chooser's button and flags.
 */
#include "sdk/shell/choosers/ChooseLanguageCtr.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(ChooseLanguageCtr);

} // namespace brixo
