#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brixo {

/// Digests in lower-case hexadecimal.
std::string md5Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);

/// Standard Base64, with '+', '/' and '=' padding, on one line.
std::string toBase64(std::string_view bytes);
/// None when the text is not padded standard Base64.
std::optional<std::string> fromBase64(std::string_view encoded);

} // namespace brixo
