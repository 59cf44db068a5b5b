#pragma once

#include <cstdint>
#include <string>

namespace brixo {

/// The kinds of callback of a plugin that serves several formats. No plugin sends `FinishShow`.
enum class PluginCallback {
  Loaded,
  LoadFail,
  FailedToShow,
  Showed,
  Dismissed,
  Impresstion,
  Click,
  Reward,
  Paid,
  FinishShow
};

/// The arguments of such a callback, exactly as the plugin sent them. What it does not carry stays empty.
struct PluginReport {
  std::string placement, adsId;
  /// The ad source that served the ad.
  std::string adnet{};
  std::string err{};
  int precisionType = 0;
  std::string currencyCode{};
  int64_t valueMicros = 0;

  bool operator==(const PluginReport&) const = default;
};

} // namespace brixo
