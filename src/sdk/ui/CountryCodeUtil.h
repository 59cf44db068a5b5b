#pragma once

#include <string>
#include <string_view>

namespace brixo {

struct CountryCodeUtil {
  /// In lower case, with a few language codes turned into their country's.
  static std::string convertToCountryCode(std::string_view code);
};

} // namespace brixo
