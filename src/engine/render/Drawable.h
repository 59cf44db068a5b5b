#pragma once

#include <optional>

#include "base/Fields.h"
#include "base/Vector.h"
#include "engine/scene/Component.h"

namespace brixo {

class Painter;

/// Something that cameras see. Lower `order` is further back; within one order, what has the greater z, then what
/// stands higher up, then what comes first in the scene.
class Drawable : public Component {
public:
  int order = 0;
  /// Off: not drawn, while its hooks and its node's children go on.
  bool visible = true;

  static constexpr auto fields() { return Fields{FIELD(order), FIELD(visible)}; }

  /// The painter is in the node's own space, and is put back afterwards.
  virtual void draw(Painter& painter) = 0;
  /// A rectangle of the node's own space that holds all it draws; without one it is never culled.
  virtual std::optional<Rect> localBounds() const { return std::nullopt; }
};

} // namespace brixo
