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

/// Whole pixels, from the top left.
struct PixelArea {
  int x = 0, y = 0, width = 0, height = 0;

  PixelArea grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
  bool operator==(const PixelArea&) const = default;
};

/// Pixels in memory, row after row from the top.
struct Bitmap {
  /// What lies outside: nothing, or the nearest pixel again.
  enum class Beyond { Clear, Edge };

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
  /// A copy of `area`, which may reach beyond the bitmap.
  Bitmap cut(const PixelArea& area, Beyond beyond = Beyond::Clear) const;
  /// The smallest area that holds all that is not transparent.
  PixelArea inked() const;
};

} // namespace brixo
