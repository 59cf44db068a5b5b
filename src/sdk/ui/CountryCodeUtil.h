#pragma once

#include <string>
#include <string_view>

namespace brixo {

struct CountryCodeUtil {
  /// In lower case, with a few language codes turned into their country's.
  static std::string convertToCountryCode(std::string_view code);
  /// The first language, by the alphabet, that is spoken there; "default" for an unknown country.
  static std::string getLanguageCodeFromCountryCode(std::string_view countryCode);
};

} // namespace brixo
