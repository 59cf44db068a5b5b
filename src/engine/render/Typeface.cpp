/*
 * Measures letters with SDL_ttf and draws them as premultiplied bitmaps. Measuring uses font
 * copies that stay at one large size, and its results are cached as shares of the em; rasterise
 * resizes the other copies to the pixels asked for. Both go through fontOf, so a letter is drawn
 * from the font it was measured in. Outlines need no font: they are made from a glyph's bitmap by
 * stamping a pen along its edge.
 */
#include "engine/render/Typeface.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Text.h"
#include "engine/render/Surface.h"

namespace brixo {
namespace {

struct FontFile {
  const char* path;
  /// Makes the letters of both fonts look equally large.
  float scale;
};

constexpr FontFile fontFiles[] = {{"/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf", 1},
                                  {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0.88f}};
// SDL_ttf reports whole numbers, so a large em keeps the rounding to about a thousandth.
constexpr float measuringEm = 1000;

struct Metrics {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;

  Metrics(TTF_Font* font, char32_t code) { TTF_GlyphMetrics32(font, code, &left, &right, &bottom, &top, &advance); }
};

TTF_Font* openFont(const char* file) {
  TTF_Font* font = TTF_OpenFont(file, static_cast<int>(measuringEm));
  if (!font) throw std::runtime_error(fmt::format("cannot open the font {}: {}", file, TTF_GetError()));
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  return font;
}

float shapedWidth(TTF_Font* font, std::u32string_view letters) {
  int width = 0;
  TTF_SizeUTF8(font, text::encode(letters).c_str(), &width, nullptr);
  return static_cast<float>(width) / measuringEm;
}

/// A round pen that is dragged down: how far inside its stroke each pixel around it lies, in 255ths of a pixel.
class Pen {
public:
  Pen(float radius, float drop)
      : reach(static_cast<int>(std::ceil(radius)) + 1), fall(static_cast<int>(std::ceil(drop))) {
    for (int y = -reach; y <= reach + fall; ++y) {
      // Measured to the nearest point of the stretch from 0 down to `drop`, not to a single
      // centre: with a drop of 3, row 2 is at distance 0 and row 5 at distance 2.
      const float vertical = static_cast<float>(y) - std::clamp(static_cast<float>(y), 0.f, drop);
      for (int x = -reach; x <= reach; ++x) {
        depths_.push_back(static_cast<int>(255 * (radius - std::hypot(static_cast<float>(x), vertical))));
      }
    }
  }

  /// `coverage` tells where in its pixel the letter's edge lies, which keeps the outline smooth.
  void stamp(Bitmap& sheet, int left, int top, int coverage) const {
    const int* depth = depths_.data();
    for (int y = 0; y <= 2 * reach + fall; ++y) {
      Pixel* row = &sheet.at(left, top + y);
      for (int x = 0; x <= 2 * reach; ++x) {
        // The present alpha is the lower bound, so overlapping stamps keep the strongest value. A
        // depth of -100 gives 155 under a full edge pixel, but only 28 under one with coverage
        // 128.
        row[x].a = static_cast<std::uint8_t>(std::clamp<int>(*depth++ + coverage, row[x].a, 255));
      }
    }
  }

  const int reach, fall;

private:
  std::vector<int> depths_;
};

bool isOnEdge(const Bitmap& shape, int x, int y) {
  if (shape.at(x, y).a == 0) return false;
  // Must come before the neighbours are read, which would otherwise lie outside the bitmap.
  if (x == 0 || y == 0 || x == shape.width - 1 || y == shape.height - 1) return true;
  return std::min({shape.at(x - 1, y).a, shape.at(x + 1, y).a, shape.at(x, y - 1).a, shape.at(x, y + 1).a}) < 255;
}

} // namespace

Typeface::Glyph Typeface::Glyph::outlined(float radius, float drop) const {
  if (bitmap.pixels.empty()) return *this;
  const Pen pen(radius, drop);
  // With radius 2.5 and drop 1.2 the reach is 4 and the fall 2, so a letter of 20 by 30 gets a
  // sheet of 28 by 40.
  Bitmap sheet =
      bitmap.cut({-pen.reach, -pen.reach, bitmap.width + 2 * pen.reach, bitmap.height + 2 * pen.reach + pen.fall});
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (isOnEdge(bitmap, x, y)) pen.stamp(sheet, x, y, bitmap.at(x, y).a);
    }
  }
  // Stamping raises only the alpha; premultiplied white needs the same value in every channel.
  for (Pixel& pixel : sheet.pixels) pixel.r = pixel.g = pixel.b = pixel.a;
  return {std::move(sheet), originX + pen.reach, originY + pen.reach};
}

Typeface& Typeface::shared() {
  static Typeface typeface;
  return typeface;
}

Typeface::Typeface() {
  if (TTF_Init() != 0) throw std::runtime_error(fmt::format("cannot start the font library: {}", TTF_GetError()));
  for (size_t i = 0; i < fonts_.size(); ++i) {
    fonts_[i] = {openFont(fontFiles[i].path), openFont(fontFiles[i].path), fontFiles[i].scale};
  }
  capitalHeight_ = static_cast<float>(Metrics(fonts_[0].measuring, U'H').top) / measuringEm;
}

Typeface::~Typeface() {
  for (const Font& font : fonts_) {
    TTF_CloseFont(font.measuring);
    TTF_CloseFont(font.drawing);
  }
  TTF_Quit();
}

const Typeface::Font& Typeface::fontOf(char32_t code) const {
  return TTF_GlyphIsProvided32(fonts_[0].measuring, code) ? fonts_[0] : fonts_[1];
}

float Typeface::advance(char32_t code) {
  // Control characters, line breaks among them, take no room.
  if (code < U' ') return 0;
  const auto [known, isNew] = advances_.try_emplace(code);
  if (isNew) {
    const Font& font = fontOf(code);
    known->second = static_cast<float>(Metrics(font.measuring, code).advance) / measuringEm * font.scale;
  }
  return known->second;
}

float Typeface::kerning(char32_t left, char32_t right) {
  // The left letter fills the upper 32 bits, so that a pair and its reverse have separate entries.
  const auto [known, isNew] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew) known->second = measureKerning(left, right);
  return known->second;
}

// Only shaping reads the font's kerning. The bars keep overhanging letters out of the measure.
float Typeface::measureKerning(char32_t left, char32_t right) {
  const Font& font = fontOf(left);
  if (left <= U' ' || right <= U' ' || &font != &fontOf(right)) return 0;
  const auto width = [&](std::u32string letters) { return shapedWidth(font.measuring, U"|" + letters + U"|"); };
  // Widths and bars cancel out and the kerning remains. With bars of 0.2, letters of 0.6 and a
  // kerning of -0.05: 1.55 - 1 - 1 + 0.4 = -0.05.
  return (width({left, right}) - width({left}) - width({right}) + width({})) * font.scale;
}

Typeface::Glyph Typeface::rasterise(char32_t code, int emPixels) {
  TTF_Font* font = fontOf(code).drawing;
  // Comes before the rendering and the metrics, which both depend on the current size. An em of
  // 100 pixels becomes 88 in the second font.
  TTF_SetFontSize(font, static_cast<int>(std::lround(static_cast<float>(emPixels) * fontOf(code).scale)));
  auto line = toBitmap(Surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255})));
  if (!line) return {};
  line->premultiply();
  const Metrics metrics(font, code);
  const PixelArea ink = line->inked();
  // The rendered line has its baseline at the ascent, or lower if the letter rises above that;
  // cutting to the ink moves the origin. An ascent of 90 with 20 empty rows above the ink gives
  // 70.
  return {line->cut(ink), std::max(0, -metrics.left) - ink.x, std::max(TTF_FontAscent(font), metrics.top) - ink.y};
}

} // namespace brixo
