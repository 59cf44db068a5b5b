/*
 * Each late update moves the node to the bone's x and y and keeps the node's own z.
 */
#include "engine/animation/BoneFollower.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(BoneFollower);

void BoneFollower::checkFields() const {
  if (figure && figure->rig) figure->rig->bone(bone);
}

void BoneFollower::onLateUpdate() {
  if (figure) node().setPosition({figure->bonePosition(bone).xy(), node().position().z});
}

} // namespace brixo
