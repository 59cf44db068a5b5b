/*
 * While enabled, waits for its area to touch one on the detector layer, and 0.025 seconds later
 * turns that other area into a trigger.
 */
#include "game/tower/props/RagdollCharacterDie.h"

#include "engine/content/Register.h"
#include "engine/physics/Area.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(RagdollCharacterDie);

void RagdollCharacterDie::onEnable() {
  touched_ = node().get<Area>().onEnter.subscribe([this](Area& other) {
    if (other.node().layer != detectorLayer) return;
    triggerRoutine = after(0.025f, guarded(other, [&other] { other.trigger = true; }));
  });
}

void RagdollCharacterDie::onDisable() {
  touched_.end();
  // A switch still pending is dropped along with the subscription.
  triggerRoutine.stop();
}

} // namespace brixo::Treasure
