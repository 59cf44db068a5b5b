/*
 * Draws a rig's parts back to front, each placed by its bone and coloured by its look, the team's
 * tint and the figure's own colour. The looks are worked out once, when skins are put on, while
 * the pose and the placements are worked out anew for each draw and each question about a bone.
 */
#include "engine/animation/Figure.h"

#include "engine/content/Register.h"
#include "engine/render/Painter.h"

namespace brixo {

REGISTER_COMPONENT(Figure);

void Figure::wear(std::vector<std::string> skinNames) {
  // Dressing comes first, so if a skin is missing, the throw leaves the old looks and names in
  // place.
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
  // A rig that was set after creation has not been dressed yet.
  if (looks_.empty()) wear({});
  static std::vector<Affine> placements;
  const Pose& now = pose();
  const std::vector<Rig::Part>& parts = rig->parts;
  const Color team = legibleTint();
  rig->place(now, placements);
  for (size_t index : rig->backToFront) {
    const Rig::Look& look = looks_[index];
    const PartPose& part = now.parts[index];
    const Picture& picture = part.picture ? *part.picture : look.picture;
    if (!picture || part.alpha <= 0) continue;
    Color shade = look.color * mix(Painter::untinted, team, look.tint) * color;
    shade.a *= part.alpha;
    painter.drawPlaced(picture, placements[parts[index].bone], shade);
  }
}

Color Figure::legibleTint() const {
  // All channels rise by the same amount: with a darkest tint of 0.4, (0.1, 0.2, 0.1) becomes
  // (0.3, 0.4, 0.3).
  const float lift = std::max(rig->darkestTint - std::max({tint.r, tint.g, tint.b}), 0.f);
  return {tint.r + lift, tint.g + lift, tint.b + lift, 1};
}

// Steps of the golden ratio spread any number of figures evenly, and leave the game's random numbers alone.
float Figure::nextPhase() {
  static float phase = 0;
  return phase = std::fmod(phase + std::numbers::phi_v<float>, 1.f);
}

std::optional<Rect> Figure::localBounds() const {
  if (!rig || !rig->bounds) return std::nullopt;
  // The rig's bounds are in pixels, the node's in units.
  return Affine::scaled(1 / rig->pixelsPerUnit).apply(*rig->bounds);
}

void Figure::checkFields() const {
  checkClip();
  for (const std::string& skin : skins) rig->skin(skin);
}

} // namespace brixo
