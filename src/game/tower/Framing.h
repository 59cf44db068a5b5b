#pragma once

#include <algorithm>

namespace brixo::Treasure {

/// How big a level stands and how high its ground lies, so that it fills the space that the controls leave.
namespace framing {

/// In the level's own units: how far it reaches to either side of the camera, how high above its ground, and how far
/// below it what stands on the ground sinks in.
struct Needs {
  float halfWidth = 1;
  float height = 1;
  float below = 0;
};

/// In the world: half the width of the view, and the band between the controls at the bottom and the top.
struct Room {
  float halfWidth = 1;
  float bottom = 0;
  float top = 1;
};

struct Placement {
  float scale = 1;
  /// Where the level's ground line lies in the world.
  float ground = 0;
};

/// Keeps the outermost walls off the edges of the screen.
constexpr float sideMargin = 0.1f;
/// Short levels are not blown up past this, so that a room stays the size of a thumb.
constexpr float largest = 1.3f;
/// Of the height that is left over, the share that goes below the level as ground. The rest is sky.
constexpr float groundShare = 0.4f;

constexpr Placement place(Needs needs, Room room) {
  const float band = std::max(room.top - room.bottom, 0.f);
  const float byWidth = std::max(room.halfWidth - sideMargin, 0.f) / std::max(needs.halfWidth, 0.01f);
  const float whole = needs.height + needs.below;
  const float byHeight = band / std::max(whole, 0.01f);
  const float scale = std::min({largest, byWidth, byHeight});
  return {.scale = scale, .ground = room.bottom + scale * needs.below + (band - scale * whole) * groundShare};
}

} // namespace framing

} // namespace brixo::Treasure
