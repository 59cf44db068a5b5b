#pragma once

#include "base/Color.h"
#include "base/Fields.h"
#include "engine/render/Affine.h"
#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"

namespace brixo {

/// A picture in the world, with its pivot on the node. A picture with a border is nine-sliced.
class Sprite : public Drawable {
public:
  Picture picture;
  Color color{1, 1, 1, 1};
  /// In world units; zero takes the picture's own. With a size and no picture, it is a plain rectangle.
  Vec2 size;
  /// Repeats the picture over `size` instead of stretching it.
  bool tiled = false;
  bool flipX = false, flipY = false;
  /// Adds its light to what is beneath.
  bool glow = false;

  static constexpr auto fields() {
    return Drawable::fields() +
           Fields{FIELD(picture), FIELD(color), FIELD(size), FIELD(tiled), FIELD(flipX), FIELD(flipY), FIELD(glow)};
  }

  void draw(Painter& painter) override;
  std::optional<Rect> localBounds() const override;

private:
  Rect area() const;
  Affine flip() const { return Affine::scaled(Vec2{flipX ? -1.f : 1.f, flipY ? -1.f : 1.f}); }
};

} // namespace brixo
