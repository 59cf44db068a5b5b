#pragma once

#include "base/Color.h"
#include "base/Fields.h"
#include "engine/render/Drawable.h"

namespace brixo {

/// Makes all that is drawn on and below its node one thing in the world's order, as the parts of a building must be.
/// Inside it only `order`, z and the scene's order count.
class DrawGroup final : public Drawable {
public:
  /// Tints or fades all its parts.
  Color color{1, 1, 1, 1};

  static constexpr auto fields() { return Drawable::fields() + Fields{FIELD(color)}; }

  void draw(Painter& painter) override;
};

} // namespace brixo
