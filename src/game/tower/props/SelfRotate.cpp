/*
 * Adds direction times speed times the frame's time to the node's local rotation on every update.
 */
#include "game/tower/props/SelfRotate.h"

#include "engine/content/Register.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(SelfRotate);

void SelfRotate::onUpdate() { node().setLocalRotation(node().localRotation() + direction * speed * frameTime()); }

} // namespace brixo::Treasure
