#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brixo {

/// Channels from 0 to 1, not premultiplied. White by default, which tints nothing.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  /// "#rrggbb", "#rrggbbaa", or a name of the palette, which may carry an alpha: "ink", "ink/0.6".
  static std::optional<Color> parse(std::string_view text);

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr bool operator==(const Color&) const = default;
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

/// The game's colours.
namespace palette {
constexpr Color white{1, 1, 1, 1};
constexpr Color black{0, 0, 0, 1};
constexpr Color clear{0, 0, 0, 0};
constexpr Color ink = Color::hex(0x23203a);
constexpr Color panel = Color::hex(0xfff4dc);
constexpr Color main = Color::hex(0xffc93c);
constexpr Color yes = Color::hex(0x46c85a);
constexpr Color danger = Color::hex(0xff5468);
constexpr Color player = Color::hex(0x3d8bfd);
constexpr Color magic = Color::hex(0xa66bff);
constexpr Color warm = Color::hex(0xff9f2e);
constexpr Color steel = Color::hex(0xdbe4f0);
constexpr Color grass = Color::hex(0x8fd05e);
} // namespace palette

} // namespace brixo
