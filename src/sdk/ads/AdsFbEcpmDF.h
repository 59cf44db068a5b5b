#pragma once

#include <string_view>

namespace brixo::corvel::sdk {

/// What a thousand native interstitials are expected to earn in each country, until a real figure has been seen.
struct AdsFbEcpmDF {
  static float getDefault(std::string_view countryCode);
};

} // namespace brixo::corvel::sdk
