/*
 * Colours, turns and labels one arrow, and hides its name where it would cover a nearer arrow's.
 */
#include "game/arena/screen/ArrowNav.h"

#include <algorithm>

#include "engine/content/Register.h"
#include "engine/ui/Box.h"
#include "game/arena/Cues.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(ArrowNav);

void ArrowNav::SetInfo(Color color, const std::string& playerName) {
  playerNameText->text = playerName;
  playerNameText->color = legible(color);
  arrow->color = color;
}

void ArrowNav::turn(float degrees) {
  arrow->node().setLocalAngle(degrees);
  const Vec2 tail = Vec2::atAngle(degrees);
  // A tail.x of 0.2 puts the name 48 to the side, and beyond a third the clamp holds it at 80. It
  // goes above the arrow only when the tail points clearly up.
  playerNameText->node().setLocalPosition({std::clamp(tail.x * 240, -80.f, 80.f), tail.y > 0.3f ? 92.f : -92.f});
}

void ArrowNav::giveWayTo(std::span<const Ref<ArrowNav>> nearer) {
  Node& name = playerNameText->node();
  const Rect room = Box::areaOf(name).grown(40);
  // A name already hidden takes no room, so the nearer arrows must be settled before this one.
  name.setShown(std::ranges::none_of(nearer, [&](const auto& other) {
    const Node& otherName = other->playerNameText->node();
    return otherName.isShownInScene() && room.contains(name.toLocal(otherName.position()).xy());
  }));
}

} // namespace brixo::ZAV
