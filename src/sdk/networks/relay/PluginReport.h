#pragma once

#include <cstdint>
#include <optional>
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
  /// The ad source that served the ad, when the plugin names one.
  std::optional<std::string> adnet{};
  std::string err{};
  int precisionType = 0;
  std::string currencyCode{};
  int64_t valueMicros = 0;

  bool operator==(const PluginReport&) const = default;
};

/// Where a proxy hands its callbacks, on the plugin's thread.
using ReportReceiver = void (*)(int typeAds, PluginCallback, const PluginReport&);

/// The receiver that raises the `events` of a relay, for as long as that relay exists.
template <class Relay>
void toRelay(int typeAds, PluginCallback callback, const PluginReport& report) {
  if (Relay::Exists()) Relay::events.handle(typeAds, callback, report);
}

/// The Java signature of "onPaidEvent".
inline auto paidCallback(ReportReceiver receive) {
  return [receive](int typeAds, const std::string& placement, const std::string& adId,
                   const std::optional<std::string>& adNet, int precisionType, const std::string& currencyCode,
                   int64_t valueMicros) {
    receive(typeAds, PluginCallback::Paid, {placement, adId, adNet, "", precisionType, currencyCode, valueMicros});
  };
}

} // namespace brixo
