/*
 * Converts between fields and form text: encoding escapes names and values before joining them,
 * and decoding splits before it unescapes, so an escaped "&" or "=" inside a value is not taken
 * for a separator.
 */
#include "engine/net/Form.h"

#include <fmt/format.h>

#include "base/Text.h"

namespace brixo {

std::string formEscape(std::string_view text) {
  constexpr std::string_view reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
  std::string escaped;
  for (const char c : text) {
    // Where char is signed, bytes above 127 would be negative; unsigned, 0xE9 becomes "%e9".
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= ' ' || byte > '~' || reserved.find(c) != reserved.npos) {
      escaped += fmt::format("%{:02x}", byte);
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string encodeForm(const FormFields& fields) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) pairs.push_back(formEscape(name) + '=' + formEscape(value));
  return text::join(pairs, "&");
}

FormFields decodeForm(std::string_view text) {
  FormFields fields;
  for (const std::string& pair : text::splitNonEmpty(text, "&")) {
    // Only the first "=" separates, so "a=b=c" gives "a" the value "b=c".
    const auto sides = text::split(pair, "=", 2);
    fields.set(text::percentDecode(sides[0]), sides.size() > 1 ? text::percentDecode(sides[1]) : "");
  }
  return fields;
}

} // namespace brixo
