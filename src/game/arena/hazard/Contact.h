#pragma once

#include "engine/physics/Area.h"
#include "game/arena/team/DamageInfo.h"

namespace brixo::ZAV {

/// What a hazard can hurt behind an area; null for anything else.
IDamage* victimBehind(const Area& area);

/// Calls back each time a team comes into the trigger, or is inside when the trigger is switched on.
Subscription onContact(Area& trigger, std::function<void(IDamage&)> touched);
/// Hurts each team at each such contact.
Subscription hurtOnContact(Area& trigger, DamageInfo damageInfo);

/// Anywhere in the camera's view, at least `margin` from its edges.
Vec2 randomPointInView(float margin);

} // namespace brixo::ZAV
