/*
 * Keeps the scroll state in offset_, which arrange turns into the content's position. A drag sets
 * offset_ directly and tracks a smoothed speed; after the release, onUpdate coasts on that speed
 * and springs back from past an end. scrollTo clamps the offset and stops the coasting. The decays
 * are exponential in the frame time, so they do not depend on the frame rate.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Register.h"
#include "engine/ui/Box.h"
#include "engine/ui/Ui.h"

namespace brixo {

REGISTER_COMPONENT(ScrollList);

namespace {

constexpr float wheelStep = 140;
/// The share of a drag past an end that the content follows.
constexpr float give = 0.35f;
// Rates of decay, per second.
constexpr float friction = 3.5f;
constexpr float spring = 16;
constexpr float speedMemory = 20;

float remainingAfterFrame(float rate) { return std::exp(-rate * unscaledFrameTime()); }

} // namespace

float ScrollList::maxOffset() const {
  if (!content) return 0;
  const Rect window = area();
  const Rect whole = content->area();
  return std::max(0.f, sideways ? whole.width - window.width : whole.height - window.height);
}

void ScrollList::scrollTo(float offset) {
  offset_ = withinEnds(offset);
  speed_ = 0;
}

void ScrollList::centerOn(const Node& item) {
  // The item's place must be up to date before it is read.
  ui().layOut();
  const Vec2 place = node().toLocal(item.position()).xy();
  scrollTo(offset_ + along(area().centre() - place));
}

void ScrollList::arrange() {
  if (content) content->setPosition(sideways ? Vec2{-offset_, 0} : Vec2{0, offset_});
}

void ScrollList::onPress(Vec2 point) {
  held_ = true;
  speed_ = 0;
  // Storing the difference keeps the content from jumping to the finger.
  grip_ = offset_ - along(point);
}

void ScrollList::onDrag(Vec2 point, bool) {
  const float wanted = grip_ + along(point);
  // With an end at 500, a wanted offset of 600 reaches only 535.
  const float reached = std::lerp(withinEnds(wanted), wanted, give);
  if (const float seconds = unscaledFrameTime(); seconds > 0)
    speed_ = std::lerp((reached - offset_) / seconds, speed_, remainingAfterFrame(speedMemory));
  offset_ = reached;
}

void ScrollList::onWheel(float steps) { scrollTo(offset_ - steps * wheelStep); }

void ScrollList::onUpdate() {
  if (held_) return;
  offset_ += speed_ * unscaledFrameTime();
  const float rest = withinEnds(offset_);
  speed_ *= remainingAfterFrame(rest == offset_ ? friction : 2 * spring);
  // Within the ends, rest equals offset_ and this changes nothing.
  offset_ = std::lerp(rest, offset_, remainingAfterFrame(spring));
}

float ScrollList::withinEnds(float offset) const { return std::clamp(offset, 0.f, maxOffset()); }

} // namespace brixo
