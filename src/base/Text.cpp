/*
 * Formats and parses numbers, splits and joins texts, and works on UTF-8 by character. Character
 * work rests on takeCharacter, which eats one character from the front of a view; decode, length
 * and cut all go through it, and encode is the way back. Number parsing goes through toNumber,
 * whose empty result the parse functions turn into NumberError. The readable function chains
 * decode, withoutControls, a search for a cutting place, and encode. The only shared state is a
 * few statics that are set once, on first use.
 */
#include "base/Text.h"

#include <fmt/format.h>
#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace brixo::text {
namespace {

constexpr std::string_view blanks = " \t\n\v\f\r";
constexpr char32_t replacementCharacter = 0xFFFD;

// The early return covers empty and all-blank text, for which there is no last character to
// measure to.
std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(blanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string nameOfNonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

// Zero is handled apart so that negative zero gives "0" and not "-0". The call to upper affects
// the exponent: 1e+20 is written as 1E+20.
template <class Real>
std::string written(fmt::format_string<Real&> pattern, Real value) {
  if (!std::isfinite(value)) return nameOfNonFinite(value);
  return value == 0 ? "0" : upper(fmt::format(pattern, value));
}

// std::from_chars takes no leading plus, so one is removed here. "+-5" keeps its plus and is
// therefore refused; without that test it would read as -5. Requiring `stop` to be the end refuses
// "12x", and the isfinite test refuses "inf" and "nan", which from_chars accepts for real types.
template <class Number>
std::optional<Number> toNumber(std::string_view text) {
  text = trimmed(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class Number>
Number parseNumber(std::string_view text, std::string_view kind) {
  if (const auto value = toNumber<Number>(text)) return *value;
  throw NumberError(fmt::format("\"{}\" is not {}", text, kind));
}

// Bytes from 0x80 up pass unchanged, so these can run over UTF-8 byte by byte without harming
// longer characters.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF can only continue a character, and nothing above 0xF4 can start one. Each failure
  // in this function takes off the lead byte alone, so the bytes after it are read afresh.
  if (lead < 0xC0 || lead > 0xF4) return replacementCharacter;

  const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (text.size() < following) return replacementCharacter;
  // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. For E2
  // 82 AC it leaves 2, then the loop makes 0x82 and finally 0x20AC.
  char32_t character = lead & (0x3F >> following);
  for (const char byte : text.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return replacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  // Indexed by the number of following bytes; a smaller value was written with more bytes than it
  // needs, which UTF-8 forbids. C0 80, for example, yields 0, below 0x80, and is refused.
  constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < smallest[following] || character > 0x10FFFF || isSurrogate) return replacementCharacter;
  text.remove_prefix(following);
  return character;
}

// Stops early at the end of the text, so a count beyond its length gives an empty view.
std::string_view afterCharacters(std::string_view text, size_t count) {
  for (; count > 0 && !text.empty(); --count) takeCharacter(text);
  return text;
}

// Needs exactly two digits. If the first is not hexadecimal or the second is not, from_chars stops
// before `end`.
std::optional<char> hexByte(std::string_view digits) {
  unsigned char byte = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 2 || std::from_chars(digits.data(), end, byte, 16).ptr != end) return std::nullopt;
  return static_cast<char>(byte);
}

// Built once and kept for the life of the process. Where C.UTF-8 is not available, the plain C
// locale takes its place.
const locale_t& unicodeRules() {
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  static const locale_t rules = unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
  return rules;
}

// Maps one character to one character, so the count stays the same. Bytes that are not valid UTF-8
// come out as an encoded U+FFFD.
std::string mapLetters(std::string_view text, wint_t (*change)(wint_t, locale_t)) {
  std::u32string characters = decode(text);
  for (char32_t& character : characters) character = change(character, unicodeRules());
  return encode(characters);
}

// `stringEnd` is the one-character form of escape and backslash, the string terminator.
constexpr char32_t escape = 0x1B, bell = 0x07, stringEnd = 0x9C, joiner = 0x200D;

bool isControl(char32_t character) { return iswcntrl_l(character, unicodeRules()); }
/// A control of the second set, each of which is the short form of an escape and a letter.
bool isShortEscape(char32_t character) { return character >= 0x80 && character <= 0x9F; }

/// Where an escape sequence that starts at `at` ends: a control sequence after its final byte; an operating system
/// command or a device control, privacy or application string after its terminator; any other escape after its
/// intermediate bytes and its final byte.
size_t escapeEnd(std::u32string_view characters, size_t at) {
  // Past the end this reads as 0, which lies in none of the ranges tested below, so those loops
  // stop there.
  const auto character = [characters](size_t i) { return i < characters.size() ? characters[i] : char32_t{0}; };
  const bool isShort = isShortEscape(characters[at]);
  // Adding the escape would give the same letter 0x40 lower: 0x9B stands for escape and '['
  // (0x5B).
  const char32_t kind = isShort ? characters[at] - 0x40 : character(at + 1);
  size_t end = isShort ? at + 1 : at + 2;
  if (kind == U'[') {
    while (character(end) >= 0x20 && character(end) <= 0x3F) ++end;
    // A character that cannot be a final byte is left for the caller to judge. In escape, "[31m"
    // the digits are skipped and the end lies after the 'm'.
    return character(end) >= 0x40 && character(end) <= 0x7E ? end + 1 : end;
  }
  if (kind == U']' || kind == U'P' || kind == U'X' || kind == U'^' || kind == U'_') {
    // The bound must be tested here, since the 0 read past the end is no terminator and the loop
    // would not stop.
    while (end < characters.size() && character(end) != bell && character(end) != escape && character(end) != stringEnd)
      ++end;
    if (character(end) == bell || character(end) == stringEnd) return end + 1;
    // An escape without a backslash after it starts a sequence of its own, so it is not consumed.
    // At the end of the text this returns `end` as it is.
    return character(end + 1) == U'\\' ? end + 2 : end;
  }
  if (isShort) return end;
  // Starts over right after the escape, where intermediate bytes may stand: escape, "(B" ends
  // after the 'B'.
  for (end = at + 1; character(end) >= 0x20 && character(end) <= 0x2F;) ++end;
  return character(end) >= 0x30 && character(end) <= 0x7E ? end + 1 : end;
}

// Escapes are tested before other controls, because dropping the escape alone would leave the rest
// of its sequence, such as "[31m", in the text. Tabs and line breaks are controls too and go.
std::u32string withoutControls(std::u32string_view characters) {
  std::u32string kept;
  for (size_t at = 0; at < characters.size();) {
    if (characters[at] == escape || isShortEscape(characters[at])) {
      at = escapeEnd(characters, at);
    } else if (isControl(characters[at])) {
      ++at;
    } else {
      kept += characters[at++];
    }
  }
  return kept;
}

bool isRegionalIndicator(char32_t character) { return character >= 0x1F1E6 && character <= 0x1F1FF; }

/// Whether `character` belongs to the same character as a reader sees it as the one before it.
bool extends(char32_t before, char32_t character, bool pairsFlag) {
  // Zero where the locale has no such class; the null test below then leaves marks out.
  static const wctype_t combining = wctype_l("combining", unicodeRules());
  const bool isModifier = character >= 0x1F3FB && character <= 0x1F3FF;
  const bool isTag = character >= 0xE0020 && character <= 0xE007F;
  // Korean vowels and final consonants, which join the consonant before them into one syllable.
  const bool isVowelOrFinal =
      (character >= 0x1160 && character <= 0x11FF) || (character >= 0xD7B0 && character <= 0xD7FF);
  const bool isMark = combining && iswctype_l(character, combining, unicodeRules());
  return before == joiner || character == joiner || isMark || isModifier || isTag || isVowelOrFinal || pairsFlag;
}

} // namespace

std::string boolean(bool value) { return value ? "True" : "False"; }
std::string number(float value) { return written("{:.7g}", value); }
std::string number(double value) { return written("{:.15g}", value); }
std::string shortest(float value) { return written("{}", value); }
std::string shortest(double value) { return written("{}", value); }

std::optional<int> toInt(std::string_view text) { return toNumber<int>(text); }
std::optional<int64_t> toLong(std::string_view text) { return toNumber<int64_t>(text); }
std::optional<float> toFloat(std::string_view text) { return toNumber<float>(text); }
std::optional<double> toDouble(std::string_view text) { return toNumber<double>(text); }

int parseInt(std::string_view text) { return parseNumber<int>(text, "a 32-bit integer"); }
int64_t parseLong(std::string_view text) { return parseNumber<int64_t>(text, "a 64-bit integer"); }
float parseFloat(std::string_view text) { return parseNumber<float>(text, "a number"); }
double parseDouble(std::string_view text) { return parseNumber<double>(text, "a number"); }

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  return split(text, separator, SIZE_MAX);
}

// A limit of 0 or 1, or an empty separator, gives the whole text as one piece. "a,b,c" with a
// limit of 2 gives "a" and "b,c".
std::vector<std::string> split(std::string_view text, std::string_view separator, size_t maxPieces) {
  std::vector<std::string> pieces;
  while (!separator.empty() && pieces.size() + 1 < maxPieces) {
    const size_t end = text.find(separator);
    if (end == text.npos) break;
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> splitNonEmpty(std::string_view text, std::string_view separator) {
  auto pieces = split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

// Text put in is not searched again, and an empty `from` changes nothing because split then finds
// no separator.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

std::string trim(std::string_view text) { return std::string(trimmed(text)); }

std::string lower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), lowerAscii);
  return result;
}

std::string upper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), upperAscii);
  return result;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, lowerAscii, lowerAscii);
}

std::string lowerLetters(std::string_view text) { return mapLetters(text, towlower_l); }
std::string upperLetters(std::string_view text) { return mapLetters(text, towupper_l); }

std::u32string decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text);
  return characters;
}

// The three comparisons count the following bytes: 0x20AC passes two of them, so it becomes E2 82
// AC. The values are not checked here.
std::string encode(std::u32string_view characters) {
  constexpr char32_t leadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const char32_t character : characters) {
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    bytes += static_cast<char>(leadBits[following] | character >> (6 * following));
    while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
  }
  return bytes;
}

size_t length(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) takeCharacter(text);
  return count;
}

// Works on views of the original bytes, so invalid ones are copied as they stand. "naïve" from 2
// for 2: the view becomes "ïve", then loses "e", which leaves "ïv".
std::string cut(std::string_view text, size_t first, size_t count) {
  text = afterCharacters(text, first);
  text.remove_suffix(afterCharacters(text, count).size());
  return std::string(text);
}

std::string readable(std::string_view text, size_t most) {
  const std::u32string characters = withoutControls(decode(text));
  size_t end = 0;
  bool pairsFlag = false;
  // Runs one past the last character allowed, since a cut at `most` is good only if the character
  // there starts a new one. With `most` 1, an 'e' followed by a combining accent gives an empty
  // text rather than a bare 'e'.
  for (size_t at = 0; at < characters.size() && at <= most; ++at) {
    const bool joins = at > 0 && extends(characters[at - 1], characters[at], pairsFlag);
    // Set only on the first half of a flag, so that the next indicator joins it and a third one
    // starts a new flag.
    pairsFlag = !joins && isRegionalIndicator(characters[at]) && at + 1 < characters.size() &&
                isRegionalIndicator(characters[at + 1]);
    if (!joins) end = at;
  }
  if (characters.size() <= most) end = characters.size();
  return encode(std::u32string_view(characters).substr(0, end));
}

std::string percentEncode(std::string_view text) {
  std::string result;
  for (const char c : text) {
    // True for ASCII letters only, so every byte of a longer character is escaped: "é" becomes
    // %C3%A9.
    const bool isLetter = lowerAscii(c) != upperAscii(c);
    if (isLetter || contains("0123456789-._~", {&c, 1})) {
      result += c;
    } else {
      result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return result;
}

std::string percentDecode(std::string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    // A '%' without two hexadecimal digits stays as it is, so "100%" survives. A decoded byte is
    // added directly, so %2B gives a plus and not a blank.
    if (const auto byte = text[i] == '%' ? hexByte(text.substr(i + 1, 2)) : std::nullopt) {
      result += *byte;
      i += 2;
    } else {
      result += text[i] == '+' ? ' ' : text[i];
    }
  }
  return result;
}

} // namespace brixo::text
