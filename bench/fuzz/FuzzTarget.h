#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <string_view>

#include "playtest/Session.h"

namespace brixo::fuzz {

using Input = FuzzedDataProvider;

/// One way in which outside text enters the running app. An `error` line of the trace is a finding, like a crash.
struct Target {
  std::string_view name;
  void (*feed)(playtest::Session&, Input&);
};

void feedRemoteValue(playtest::Session& session, Input& input);
void feedServerReply(playtest::Session& session, Input& input);
void feedPluginMessage(playtest::Session& session, Input& input);
void feedCatalogue(playtest::Session& session, Input& input);
void feedReceipt(playtest::Session& session, Input& input);
void feedRetryFile(playtest::Session& session, Input& input);
void feedPreference(playtest::Session& session, Input& input);

} // namespace brixo::fuzz
