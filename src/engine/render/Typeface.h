#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/render/Bitmap.h"

struct _TTF_Font;

namespace brixo {

/// The game's lettering: Dosis ExtraBold, and DejaVu Sans for the letters that it lacks. Measures are shares of the em.
class Typeface {
public:
  /// A letter in premultiplied white.
  struct Glyph {
    Bitmap bitmap;
    /// The start of its baseline, in the bitmap's pixels from the top left.
    int originX = 0, originY = 0;

    /// Its shape, thickened by `radius` pixels and smeared `drop` pixels down.
    Glyph outlined(float radius, float drop) const;
  };

  /// Throws if the fonts are not installed.
  static Typeface& shared();
  Typeface(const Typeface&) = delete;
  ~Typeface();

  float capitalHeight() const { return capitalHeight_; }
  float advance(char32_t code);
  /// What to add to the advance of `left` when `right` follows it.
  float kerning(char32_t left, char32_t right);
  Glyph rasterise(char32_t code, int emPixels);

private:
  /// Changing a font's size empties its cache, so measuring has a copy of its own.
  struct Font {
    _TTF_Font* measuring = nullptr;
    _TTF_Font* drawing = nullptr;
    float scale = 1;
  };

  Typeface();
  const Font& fontOf(char32_t code) const;
  float measureKerning(char32_t left, char32_t right);

  std::array<Font, 2> fonts_;
  float capitalHeight_ = 0;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, float> kernings_;
};

} // namespace brixo
