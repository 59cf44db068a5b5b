#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Vector.h"

namespace brixo {

struct Bitmap;
class ContentReader;

/// The margins of a nine-slice picture that keep their size, in its own pixels.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// A cheap shared handle to a drawing of content/art or to a bitmap. It may be empty, and then draws nothing.
class Picture {
public:
  Picture() = default;

  /// content/art/<path>.svg. Throws if it is missing or malformed.
  static Picture load(std::string_view path);
  /// Like `load`, but a missing file gives an empty picture.
  static Picture find(std::string_view path);
  /// A path as for `load`; "" is the empty picture.
  static Picture fromContent(const ContentReader& reader);
  /// Throws if the document states no size or has a malformed data- attribute.
  static Picture fromSvg(std::string svg, std::string name = {});
  /// From the bytes of a PNG or JPEG file; empty if they do not decode.
  static Picture decode(std::string_view bytes);
  static Picture fromBitmap(Bitmap bitmap);
  /// Forgets the loaded files that nothing holds any more.
  static void releaseUnused();

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Picture&) const = default;

  /// The path it was loaded by; "" for a bitmap.
  const std::string& name() const;
  /// In its own pixels, which are those of the reference canvas.
  Vec2 size() const;
  /// In its own pixels, from the bottom left.
  Vec2 pivot() const;
  Border border() const;
  /// How many of its pixels make one unit of the world.
  float pixelsPerUnit() const;
  /// What it covers in its own pixels when its pivot is at the origin.
  Rect pixelBounds() const;
  /// What it covers in world units when its pivot is at the origin.
  Rect worldBounds() const;

  /// The bytes of a PNG file of it at its own size.
  std::string encodePng() const;

  /// For the atlas: a number that no other picture of this run has.
  std::uint32_t id() const;
  /// For the atlas: whether it gains detail when it is rasterised above its own size.
  bool isVector() const;
  /// For the atlas: whether it must stay solid up to its edges, as tiles and stretched pictures must.
  bool hasHardEdges() const;
  /// For the atlas: its premultiplied pixels at `scale` times its size (a bitmap: at least that, up to its own size).
  Bitmap rasterise(float scale) const;

private:
  struct Source;

  explicit Picture(Source source);
  const Source& source() const;
  Bitmap drawSvg(float scale) const;

  std::shared_ptr<const Source> source_;
};

} // namespace brixo
