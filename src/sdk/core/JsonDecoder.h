#pragma once

#include <string_view>

#include "base/JsonValue.h"

namespace brixo {

/// The SDK's reader of remote JSON texts.
struct JsonDecoder {
  /// Throws JsonError when the text is malformed.
  static JsonValue DecodeText(std::string_view text) { return JsonValue::parse(text); }
};

} // namespace brixo
