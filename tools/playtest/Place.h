#pragma once

#include <optional>
#include <string>

#include "playtest/Name.h"

namespace brixo::playtest {

/// Where a script puts the pointer: on a named node, or at "X,Y" in pixels from the top left.
class Place {
public:
  explicit Place(const std::string& text);

  /// In the display's pixels, with y up. Throws Failure when a named node is hidden or off screen.
  Vec2 point() const;
  /// Like `point`, and also throws when something else would take a press there.
  Vec2 reachablePoint() const;

private:
  std::optional<Name> name_;
  Vec2 fromTopLeft_;
};

/// The middle of a node on screen, whether it is on a canvas or in the world. None when it is off screen.
std::optional<Vec2> screenPoint(const Node& node);
/// A point of the window, in its pixels from the top left, in the display's pixels with y up; the window may be wider
/// than the display and frame it.
Vec2 fromWindow(Vec2 fromTopLeft);
/// The other way.
Vec2 toWindow(Vec2 onDisplay);

} // namespace brixo::playtest
