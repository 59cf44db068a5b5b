#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/JsonValue.h"

namespace brixo {

/// The activated value of a remote key. One whose text is empty or too long counts as absent.
std::optional<std::string> remoteText(std::string_view key);
/// The members of the JSON object that a remote key holds; none when it is absent. Anything else throws JsonError.
std::vector<std::pair<std::string, JsonValue>> remoteMembers(std::string_view key);
/// A JSON number, rounded, or the text of an integer. Anything else, or more than 32 bits, throws.
int remoteInt(const JsonValue& value);

} // namespace brixo
