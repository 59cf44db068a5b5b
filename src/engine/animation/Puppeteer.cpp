/*
 * Carries the poses of a rig over to plain nodes, one puppet for each part of the rig. The first
 * change of pose finds the nodes and notes their scale and picture as their rest. Each later
 * change compares the new pose with what the puppet last got and writes only the differences.
 * Puppets and parts share their indices, so the list must keep the order of the rig's parts.
 */
#include "engine/animation/Puppeteer.h"

#include <fmt/format.h>

#include "engine/content/ContentFiles.h"
#include "engine/content/Register.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

namespace brixo {

REGISTER_COMPONENT(Puppeteer);

namespace {

Picture* pictureOf(const Node& node) {
  if (const auto image = node.find<Image>()) return &image->picture;
  if (const auto sprite = node.find<Sprite>()) return &sprite->picture;
  return nullptr;
}

float& alphaOf(Node& node) {
  if (const auto sprite = node.find<Sprite>()) return sprite->color.a;
  const auto group = node.find<Group>();
  // Called only when alpha has changed, so a node whose alpha stays at 1 gets no Group.
  return group ? group->alpha : node.add<Group>().alpha;
}

} // namespace

// Only what changes is written, and movement is added, so that anchors and tweens may work on the same node.
void Puppeteer::Puppet::move(const BonePose& pose) {
  // Only the difference is added: going from x 3 to x 5 moves the node by 2, wherever something
  // else has put it.
  const Vec3 step{pose.x - moved.x, pose.y - moved.y};
  if (step != Vec3()) node->setLocalPosition(node->localPosition() + step);
  if (pose.turn != moved.turn) node->setLocalAngle(node->localRotation().z + pose.turn - moved.turn);
  if (pose.scaleX != moved.scaleX || pose.scaleY != moved.scaleY) {
    // Scale starts from the rest and not from the current value, so a node that was scaled to 0
    // can grow again.
    node->setLocalScale(restScale * Vec3{pose.scaleX, pose.scaleY, 1});
  }
  moved = pose;
}

void Puppeteer::Puppet::show(const PartPose& pose) {
  if (pose.alpha != shown.alpha) alphaOf(*node) = pose.alpha;
  Picture* picture = pose.picture != shown.picture ? pictureOf(*node) : nullptr;
  // A pose without a picture brings back the one that the node had at rest.
  if (picture) *picture = pose.picture ? *pose.picture : restPicture;
  shown = pose;
}

Node& Puppeteer::nodeAt(const std::string& path) const {
  if (path == "self") return node();
  if (const Ref<Node> below = node().findChild(path)) return *below;
  throw ContentError(fmt::format("the rig {} moves \"{}\", which is not below {}", rig->name, path, node().name));
}

void Puppeteer::takeStrings() {
  // Filled aside, so that a missing node leaves puppets_ empty and not half filled.
  std::vector<Puppet> puppets;
  for (const Rig::Part& part : rig->parts) {
    Node& puppet = nodeAt(part.name);
    const Picture* picture = pictureOf(puppet);
    puppets.push_back({puppet, puppet.localScale(), picture ? *picture : Picture()});
  }
  puppets_ = std::move(puppets);
}

void Puppeteer::onPoseChanged() {
  if (!rig) return;
  if (puppets_.empty()) takeStrings();
  const Pose& now = pose();
  for (size_t index = 0; index < puppets_.size(); ++index) {
    // Skipped but not removed, as removing it would shift the puppets behind it onto the wrong
    // parts.
    if (!puppets_[index].node) continue;
    puppets_[index].move(now.bones[rig->parts[index].bone]);
    puppets_[index].show(now.parts[index]);
  }
}

void Puppeteer::checkFields() const {
  checkClip();
  if (!rig) return;
  for (const Rig::Part& part : rig->parts) nodeAt(part.name);
}

} // namespace brixo
