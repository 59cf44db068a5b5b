#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brixo {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row after row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// Reads the bytes of a PNG or JPEG file; nothing if they are neither, damaged or absurdly large.
  static std::optional<Bitmap> decode(std::string_view bytes);
  /// Draws an SVG document at the size that it states; nothing if it cannot be read.
  static std::optional<Bitmap> rasterise(std::string_view svg);

  Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  /// The bytes of a PNG file.
  std::string encodePng() const;

  /// Multiplies the colours by their alpha, after which they can be filtered without dark fringes.
  void premultiply();
  Bitmap halved() const;
  /// A copy with its outermost pixels repeated once on every side.
  Bitmap framed() const;
};

} // namespace brixo
