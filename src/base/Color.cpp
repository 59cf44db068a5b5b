/*
 * Reads colours written as text, either as hexadecimal digits or as a name from the palette. A
 * slash is handled first: the part before it is parsed again as a colour, and the number after it
 * replaces that colour's alpha. Text that fits no form gives none.
 */
#include "base/Color.h"

#include <charconv>
#include <utility>

#include "base/Text.h"

namespace brixo {
namespace {

constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"white", palette::white}, {"black", palette::black},   {"clear", palette::clear}, {"ink", palette::ink},
    {"panel", palette::panel}, {"main", palette::main},     {"yes", palette::yes},     {"danger", palette::danger},
    {"magic", palette::magic}, {"player", palette::player}, {"warm", palette::warm},   {"steel", palette::steel},
    {"grass", palette::grass},
};

std::optional<Color> fromDigits(std::string_view digits) {
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  // A stray character stops the reading early and is refused here; empty or overlong digits fall
  // through to the length checks.
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  if (digits.size() == 6) return Color::hex(value);
  // The last two digits are the alpha: ff546880 gives the colour ff5468 with 128/255, about 0.5.
  if (digits.size() == 8) return Color::hex(value >> 8, static_cast<float>(value & 255) / 255);
  return std::nullopt;
}

} // namespace

std::optional<Color> Color::parse(std::string_view text) {
  if (const size_t slash = text.find('/'); slash != std::string_view::npos) {
    const auto color = parse(text.substr(0, slash));
    const auto alpha = text::toFloat(text.substr(slash + 1));
    if (!color || !alpha) return std::nullopt;
    return color->withAlpha(*alpha);
  }
  if (text.starts_with('#')) return fromDigits(text.substr(1));
  for (const auto& [name, color] : namedColors) {
    if (name == text) return color;
  }
  return std::nullopt;
}

} // namespace brixo
