#pragma once

#include <string>
#include <string_view>

#include "base/Text.h"

/// A placement's name begins with the prefix of its format.
namespace brixo::placementName {

inline std::string prefixed(std::string_view prefix, std::string_view name) {
  return name.starts_with(prefix) ? std::string(name) : std::string(prefix).append(name);
}

/// For a name that may belong to the sister format `other`, whose prefix is then replaced wherever it occurs.
inline std::string converted(std::string_view other, std::string_view prefix, std::string_view name) {
  return name.starts_with(other) ? text::replaceAll(name, other, prefix) : prefixed(prefix, name);
}

inline std::string full(std::string_view name) { return prefixed("full_", name); }
inline std::string gift(std::string_view name) { return prefixed("gift_", name); }
inline std::string banner(std::string_view name) { return converted("cl_", "bn_", name); }
inline std::string collapsible(std::string_view name) { return converted("bn_", "cl_", name); }

/// The name of the chained interstitial that follows the ad of this placement.
inline std::string chained(std::string_view name) {
  if (name.starts_with("full_2_")) return std::string(name);
  if (name.starts_with("full_") || name.starts_with("gift_")) name.remove_prefix(5);
  return std::string("full_2_").append(name);
}

} // namespace brixo::placementName
