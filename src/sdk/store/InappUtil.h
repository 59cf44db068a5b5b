#pragma once

#include <string_view>

#include "base/JsonValue.h"
#include "sdk/store/PkgObject.h"

namespace brixo {

/// Reads the catalogue's text.
struct InappUtil {
  using Countries = OrderedMap<std::string, InappCountryOb>;

  /// Throws at the first thing that is wrong.
  static Countries parserDataSkus(std::string_view text);
  static void getReceiver(const JsonValue& data, PkgObject& ob);
};

} // namespace brixo
