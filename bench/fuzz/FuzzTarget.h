#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <string_view>

#include "playtest/Session.h"

namespace brixo::fuzz {

using Bytes = FuzzedDataProvider;

/// One way in which outside text enters the running app. An `error` line of the trace is a finding, like a crash.
struct Target {
  std::string_view name;
  void (*feed)(playtest::Session&, Bytes&);
};

void feedRemoteValue(playtest::Session& session, Bytes& input);
void feedServerReply(playtest::Session& session, Bytes& input);
void feedPluginMessage(playtest::Session& session, Bytes& input);
void feedCatalogue(playtest::Session& session, Bytes& input);
void feedReceipt(playtest::Session& session, Bytes& input);
void feedRetryFile(playtest::Session& session, Bytes& input);
void feedPaidEvent(playtest::Session& session, Bytes& input);
void feedProduct(playtest::Session& session, Bytes& input);
void feedPreference(playtest::Session& session, Bytes& input);

} // namespace brixo::fuzz
