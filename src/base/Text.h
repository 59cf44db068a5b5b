#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 texts as stored values, requests and log lines need them. Nothing here depends on the user's locale.
namespace brixo::text {

/// "True" or "False".
std::string boolean(bool value);
/// At most 7 significant digits and no trailing zeros: 200, 0.5, 0.6666667.
std::string number(float value);
/// At most 15 significant digits and no trailing zeros.
std::string number(double value);
/// The fewest digits that read back as the same value.
std::string shortest(float value);
std::string shortest(double value);

/// The whole text as a number. A sign and surrounding blanks are allowed; "12x", "" and overflow give none.
std::optional<int> toInt(std::string_view text);
std::optional<int64_t> toLong(std::string_view text);
std::optional<float> toFloat(std::string_view text);
std::optional<double> toDouble(std::string_view text);

struct NumberError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Like toInt and its sisters, but a text that is no such number throws NumberError.
int parseInt(std::string_view text);
int64_t parseLong(std::string_view text);
float parseFloat(std::string_view text);
double parseDouble(std::string_view text);

/// Keeps empty pieces: "" gives one, and "a," gives two.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// Like split, but the last of at most `maxPieces` pieces holds the rest of the text.
std::vector<std::string> split(std::string_view text, std::string_view separator, size_t maxPieces);
std::vector<std::string> splitNonEmpty(std::string_view text, std::string_view separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string trim(std::string_view text);
inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// Changes ASCII letters only: for keys, codes and addresses.
std::string lower(std::string_view text);
std::string upper(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
/// Changes the letters of every alphabet: for texts that the player reads.
std::string lowerLetters(std::string_view text);
std::string upperLetters(std::string_view text);

/// The characters of a text. Each byte that is not valid UTF-8 reads as U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
/// The length in characters.
size_t length(std::string_view text);
/// At most `count` characters from character `first` on.
std::string cut(std::string_view text, size_t first, size_t count = std::string::npos);
/// What a player can be shown of a text from outside, such as a name: without control characters or the terminal
/// escape sequences they start, and with at most `most` characters, cut where a character as a reader sees it ends,
/// so that a letter keeps its accents and an emoji its joiners and modifiers.
std::string readable(std::string_view text, size_t most = std::string::npos);

/// For a query value: every byte except letters, digits and "-._~" becomes %XX.
std::string percentEncode(std::string_view text);
/// Undoes %XX in either case, and reads '+' as a blank.
std::string percentDecode(std::string_view text);

} // namespace brixo::text
