/*
 * Gives remote values as text, JSON members or integers, keeping an absent value apart from a
 * malformed one.
 */
#include "sdk/remote/RemoteText.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "sdk/analytics/RemoteFetch.h"
#include "sdk/core/JsonDecoder.h"

namespace brixo {

std::optional<std::string> remoteText(std::string_view key) {
  std::string text = RemoteFetch::valueOf(key);
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}

std::vector<std::pair<std::string, JsonValue>> remoteMembers(std::string_view key) {
  // An absent key is decoded as an empty object, so callers get an empty list and need no special
  // case.
  return JsonDecoder::DecodeText(remoteText(key).value_or("{}")).members();
}

int remoteInt(const JsonValue& value) {
  if (value.isText()) return text::parseInt(value.asText());
  const auto rounded = truncateToInt<int64_t>(std::nearbyint(value.asDouble()));
  // The range is tested after rounding to 64 bits: 3000000000 throws instead of wrapping to a
  // negative int.
  if (!std::in_range<int>(rounded)) throw JsonError(value.dump() + " does not fit 32 bits");
  return static_cast<int>(rounded);
}

} // namespace brixo
