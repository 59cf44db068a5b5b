#pragma once

#include <span>
#include <string_view>

#include "base/Color.h"
#include "base/Vector.h"
#include "engine/render/Affine.h"
#include "engine/render/Picture.h"

namespace brixo {

class Atlas;
class Batch;
class TextLayout;
struct Patch;
struct Pixel;
struct TextStyle;

/// Draws tinted pictures and text, later over earlier. It starts out in the screen's pixels, with y up from the
/// bottom left; `transform` leads into other spaces.
class Painter {
  struct State {
    Affine toScreen;
    Color tint{1, 1, 1, 1};
    Rect clip;
    bool glows = false;
  };

public:
  /// A corner of a triangle, and the point of the picture it shows: (0, 0) bottom left to (1, 1) top right.
  struct Corner {
    Vec2 position;
    Vec2 source;
  };

  /// Puts the transform, tint, glow and clip back when it ends.
  class Scope {
  public:
    explicit Scope(Painter& painter) : painter_(painter), saved_(painter.state_) {}
    Scope(const Scope&) = delete;
    ~Scope() { painter_.state_ = saved_; }

  private:
    Painter& painter_;
    State saved_;
  };

  static constexpr Color untinted{1, 1, 1, 1};

  Painter(Batch& batch, Atlas& atlas, Vec2 screenSize);

  /// Enters a space that `placement` places in the current one.
  void transform(const Affine& placement) { state_.toScreen = state_.toScreen * placement; }
  void setTransform(const Affine& toScreen) { state_.toScreen = toScreen; }
  const Affine& toScreen() const { return state_.toScreen; }
  /// Multiplies the colour of all that follows.
  void tint(Color color);
  void fade(float alpha) { state_.tint.a *= alpha; }
  /// What follows adds its light to what is beneath instead of covering it.
  void glow(bool on) { state_.glows = on; }
  /// Narrows drawing to the upright screen rectangle around `area`. Costs a draw call.
  void clip(const Rect& area);

  /// Whether any of `area` would show.
  bool sees(const Rect& area) const;
  /// The part of the current space that can show.
  Rect visibleArea() const;

  void fill(const Rect& area, Color color);
  /// Stretches the picture over `area`; a negative width or height mirrors it.
  void draw(const Picture& picture, const Rect& area, Color color = untinted);
  /// The picture in its own pixels around its pivot, in the space that `placement` places.
  void drawPlaced(const Picture& picture, const Affine& placement, Color color = untinted);
  /// Stretches `part` of the picture, in shares of it from the bottom left, over `area`.
  void drawPart(const Picture& picture, const Rect& part, const Rect& area, Color color = untinted);
  /// Nine-slice: a pixel of the border measures `borderScale`, or less where `area` is too small for that.
  void drawSliced(const Picture& picture, const Rect& area, Color color = untinted, float borderScale = 1);
  /// Repeats the picture from the bottom left of `area`. Only the tiles that show cost anything.
  void drawTiled(const Picture& picture, const Rect& area, Vec2 tileSize, Color color = untinted);
  /// Three corners to a triangle. `wholeSize` is the size at which the whole picture would appear.
  /// An empty picture gives plain colour.
  void drawTriangles(const Picture& picture, std::span<const Corner> corners, Vec2 wholeSize, Color color = untinted);

  void drawText(const TextLayout& text);
  void drawText(std::string_view text, const TextStyle& style, const Rect& box = {});

private:
  const Patch& patchFor(const Picture& picture, Vec2 wholeSize);
  void drawLetters(const TextLayout& text, Color color, float outline, float drop);
  void addPart(const Patch& patch, const Rect& part, const Rect& area, Color color);
  void addQuad(const Patch& patch, const Rect& area, const Rect& texels, Color color);
  Pixel shade(Color color) const;

  Batch& batch_;
  Atlas& atlas_;
  Vec2 screenSize_;
  State state_;
};

} // namespace brixo
