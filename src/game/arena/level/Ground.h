#pragma once

#include "engine/render/Sprite.h"

namespace brixo::ZAV {

/// A chequered field of `size`, strewn with small pictures. Only the squares in view are drawn.
///
/// Where other scenery fades into the dark behind it, the ground darkens by as much and stays opaque: that looks the
/// same, and spares blending the whole screen.
class Ground : public Sprite {
public:
  static constexpr auto fields() {
    return Sprite::fields() + Fields{FIELD(light), FIELD(dark), FIELD(night), FIELD(square), FIELD(details)};
  }

  void draw(Painter& painter) override;

private:
  Color shaded(Color daylight) const { return mix(night, daylight, color.a); }
  void drawSquare(Painter& painter, const Rect& area, int column, int row) const;

  Color light, dark, night = palette::ink;
  /// The side of a square.
  float square = 5;
  /// Each square has one of these, or none. One that is listed twice comes twice as often.
  std::vector<Picture> details;
};

} // namespace brixo::ZAV
