#pragma once

#include "base/Color.h"
#include "base/Vector.h"
#include "engine/render/Affine.h"
#include "engine/scene/Component.h"

namespace brixo {

class Painter;

/// From this opacity on, a panel or a picture hides what is beneath it.
constexpr float solidAlpha = 0.9f;

/// What a node on a canvas inherits from the nodes above it.
struct Surroundings {
  /// From the node's space to the screen.
  Affine toScreen;
  /// The same for drawing, with the movements that presses do not follow: a button that sinks, a badge that throbs.
  Affine drawnAt;
  Color tint;
  /// The pixels outside which nothing shows or takes a press.
  Rect clip;
  int order = 0;
  bool usable = true;
  bool touchable = true;
};

/// A component of a node on a canvas that draws, takes the pointer, or arranges. Later nodes are in front.
/// Points and areas are in the node's own space.
class Widget : public Component {
public:
  Rect area() const;

  /// Sizes its box to what it holds. Children are measured first.
  virtual void measure() {}
  /// Places its children. Parents arrange first.
  virtual void arrange() {}
  /// Changes what the widgets on and below its node inherit.
  virtual void affect(Surroundings&) const {}
  virtual void draw(Painter&, const Rect& /*area*/) {}

  /// Whether a press on its area stops here.
  virtual bool takesPresses() const { return false; }
  /// Whether it hides what lies beneath it, as a panel or a button does.
  virtual bool isSolid() const { return false; }
  /// Whether it takes the pointer from a widget inside it once that is dragged, and takes the wheel over them.
  virtual bool scrolls() const { return false; }

  virtual void onPress(Vec2 /*point*/) {}
  /// Every frame while the pointer that it took is held.
  virtual void onDrag(Vec2 /*point*/, bool /*over*/) {}
  /// Follows every press. `over` is false when the pointer has left it, or when it was hidden or covered meanwhile.
  virtual void onRelease(bool /*over*/) {}
  virtual void onPressElsewhere() {}
  virtual void onWheel(float /*steps*/) {}
};

} // namespace brixo
