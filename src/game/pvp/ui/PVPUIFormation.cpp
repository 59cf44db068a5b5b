/*
 * Registers the formation list and its troop button as components.
 */
#include "game/pvp/ui/PVPUIFormation.h"

#include "engine/content/Register.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPUIFormation);
REGISTER_COMPONENT(PVPUITroopSelectButton);

} // namespace brixo::ZAV::PVP
