/*
 * Switches and scales a face through its parent node, which carries the frame, and does nothing
 * where the face or parent is absent.
 */
#include "sdk/networks/billboard/BaseAdInfo.h"

#include "engine/content/Register.h"

namespace brixo {
namespace {
Ref<Node> parentOf(const Ref<AdSurface>& face) { return face ? face->node().parent() : nullptr; }
} // namespace

REGISTER_COMPONENT(AdSurface);

void BaseAdInfo::switchParentOf(const Ref<AdSurface>& face, bool isOn) {
  const Ref<Node> parent = parentOf(face);
  if (const Ref<AdSurface> frame = parent ? parent->find<AdSurface>() : nullptr) frame->isOn = isOn;
}

void BaseAdInfo::hideDefault(bool isHide) const {
  if (defaultMesh) defaultMesh->node().setShown(!isHide);
  // Showing the default again leaves the frame as it is.
  if (isHide) switchParentOf(defaultMesh, false);
}

void BaseAdInfo::rescale(Vec2 scale) {
  const Ref<Node> parent = parentOf(mesh);
  if (!parent) return;
  // Kept once, so scales do not pile up: 2 scaled by 1.5 gives 3, and then by 1 gives 2 again.
  if (defaultScaleFace == Vec3{}) defaultScaleFace = parent->localScale();
  parent->setLocalScale(defaultScaleFace * Vec3{scale, 1});
}

} // namespace brixo
