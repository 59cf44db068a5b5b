/*
 * Fetches the remote configuration, activates it, and turns its texts into typed values with a
 * fallback. `fetchDataConfig` starts the fetch, `fetchRemote` activates the values if the fetch
 * succeeded, and `onActivated` raises the two events. The numeric getters build on the text
 * getter, so the size limit and the `isFetchConfig` check hold for them as well.
 */
#include "sdk/analytics/RemoteFetch.h"

#include <cmath>
#include <limits>

#include "base/Enum.h"
#include "base/Log.h"
#include "base/Text.h"
#include "platform/RemoteValues.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/SdkUtil.h"

namespace brixo {
namespace {

RemoteValues& remote() { return service<RemoteValues>(); }

} // namespace

std::string RemoteFetch::valueOf(std::string_view key) {
  std::string value = remote().value(key);
  if (value.size() <= mostValueBytes) return value;
  logLine("corvelkit: fir {} is {} bytes long, beyond the {} that a value may have, and counts as absent", key,
          value.size(), mostValueBytes);
  return "";
}

std::string RemoteFetch::FirConfigGet(std::string_view key, std::string_view fallback) {
  std::string value = isFetchConfig == 1 ? valueOf(key) : "";
  // An empty text means absent, so the remote side cannot set a value to the empty text: the
  // fallback is returned instead.
  return value.empty() ? std::string(fallback) : value;
}

int RemoteFetch::FirConfigGet(std::string_view key, int fallback) {
  return intOf(key, FirConfigGet(key, "")).value_or(fallback);
}

double RemoteFetch::FirConfigGet(std::string_view key, double fallback) {
  return text::toDouble(FirConfigGet(key, "")).value_or(fallback);
}

std::optional<int> RemoteFetch::intOf(std::string_view key, std::string_view value) {
  if (const auto number = text::toInt(value)) return number;
  const auto real = text::toDouble(value);
  constexpr double lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
  // "3000000000" is whole but too large for an int, so it is logged; "2.5" has a fraction and
  // gives no integer without a log line.
  if (real && std::trunc(*real) == *real && (*real < lowest || *real > highest)) {
    logLine("corvelkit: fir {0}={1} is beyond 32 bits and counts as absent", key, value);
  }
  return std::nullopt;
}

void RemoteFetch::logTime4Firebase(std::string_view key, int64_t dt) {
  // Rounds up to whole seconds and keeps the result within 1 to 10, which limits the number of
  // event names: 2300 ms give 3, 0 ms give 1, 45000 ms give 10.
  FIRhelper::logEvent(fmt::format("fir_{}_{}", key, std::clamp<int64_t>((dt + 999) / 1000, 1, 10)));
}

void RemoteFetch::fetchDataConfig() {
  // Set before the fetch begins, because `onActivated` subtracts it to get the length of the
  // fetch.
  tStartFetch = SdkUtil::CurrentTimeMilis();
  logTime4Firebase("init", tStartFetch - t4tLoadrm);
  remote().fetch(guarded(lifetime_, [this] { fetchRemote(); }));
}

void RemoteFetch::fetchRemote() {
  logLine("corvelkit: fir fetchRemote");
  if (const LastFetchStatus status = remote().lastFetchStatus(); status != LastFetchStatus::Success) {
    return logLine("corvelkit: fir FetchAsync was unsuccessful {0}:{1}", "LastFetchStatus", enumName(status));
  }
  remote().activate(guarded(lifetime_, [this] { onActivated(); }));
  logLine("corvelkit: fir fetchRemote1");
}

void RemoteFetch::onActivated() const {
  logLine("corvelkit: fir Remote data loaded and ready for use");
  const int64_t now = SdkUtil::CurrentTimeMilis();
  logTime4Firebase("init_fetch", now - t4tLoadrm);
  logTime4Firebase("rm_fetch", now - tStartFetch);
  // The parsers must run before the second event, whose subscribers expect parsed values.
  CBParseConfig.raise();
  CBGetconfig.raise();
  logLine("corvelkit: fir fetchRemote 2={}", enumName(remote().lastFetchStatus()));
}

} // namespace brixo
