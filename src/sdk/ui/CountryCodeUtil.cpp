/*
 * Lower-cases a code and looks it up in a small table of languages, so "VI" gives "vn", while
 * "us", which has no row, comes back as "us".
 */
#include "sdk/ui/CountryCodeUtil.h"

#include "base/Text.h"

namespace brixo {
namespace {

constexpr std::pair<std::string_view, std::string_view> countryOfLanguage[] = {
    {"sq", "al"}, {"ps", "af"}, {"fa", "af"}, {"vi", "vn"}, {"ar", "ae"}, {"hy", "am"}, {"ca", "ad"}, {"zh-hans", "cn"},
};

} // namespace

std::string CountryCodeUtil::convertToCountryCode(std::string_view code) {
  std::string lower = text::lower(code);
  for (const auto& [language, country] : countryOfLanguage) {
    if (lower == language) return std::string(country);
  }
  return lower;
}

} // namespace brixo
