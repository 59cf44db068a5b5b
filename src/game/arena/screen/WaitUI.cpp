/*
 * Turns the picture 200 degrees a second, with fmod keeping the angle within one turn.
 */
#include "game/arena/screen/WaitUI.h"

#include "engine/content/Register.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(WaitUI);

void WaitUI::onUpdate() { circle->setLocalAngle(std::fmod(circle->localRotation().z - 200 * frameTime(), 360.f)); }

} // namespace brixo::ZAV
