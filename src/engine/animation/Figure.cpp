#include "engine/animation/Figure.h"

#include "engine/content/Register.h"
#include "engine/render/Painter.h"

namespace brixo {

REGISTER_COMPONENT(Figure);

void Figure::wear(std::vector<std::string> skinNames) {
  if (rig || !skinNames.empty()) looks_ = rig->dress(skinNames);
  skins = std::move(skinNames);
}

Vec3 Figure::bonePosition(std::string_view boneName) const {
  std::vector<Affine> placements;
  rig->place(pose(), placements);
  return node().toWorld(placements[rig->bone(boneName)].origin);
}

void Figure::draw(Painter& painter) {
  if (!rig) return;
  if (looks_.empty()) wear({});
  static std::vector<Affine> placements;
  const Pose& now = pose();
  const std::vector<Rig::Part>& parts = rig->parts;
  rig->place(now, placements);
  for (size_t index : rig->backToFront) {
    const Rig::Look& look = looks_[index];
    const PartPose& part = now.parts[index];
    const Picture& picture = part.picture ? *part.picture : look.picture;
    if (picture && part.alpha > 0)
      painter.drawPlaced(picture, placements[parts[index].bone], colorOf(look, part.alpha));
  }
}

Color Figure::colorOf(const Rig::Look& look, float alpha) const {
  const Color team{mix(1.f, tint.r, look.tint), mix(1.f, tint.g, look.tint), mix(1.f, tint.b, look.tint), alpha};
  return look.color * team * color;
}

std::optional<Rect> Figure::localBounds() const {
  if (!rig || !rig->bounds) return std::nullopt;
  return Affine::scaled(1 / rig->pixelsPerUnit).apply(*rig->bounds);
}

void Figure::checkFields() const {
  checkClip();
  for (const std::string& skin : skins) rig->skin(skin);
}

} // namespace brixo
