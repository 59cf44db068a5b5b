/*
 * Hands each of libFuzzer's inputs to the one feeder chosen on the command line, and aborts on an
 * error in the trace, so that libFuzzer records it like a crash. The initializer must run first,
 * since it sets the target and the session that the inputs share. That session is not rebuilt
 * between inputs, so what a feeder leaves behind can reach the next one.
 */
#include <fmt/format.h>

#include "FuzzTarget.h"
#include "playtest/Name.h"
#include "playtest/Script.h"

namespace {

using namespace brixo;
using namespace brixo::fuzz;

constexpr Target targets[] = {
    {"remote", feedRemoteValue},    {"server", feedServerReply}, {"plugin", feedPluginMessage},
    {"catalogue", feedCatalogue},   {"receipt", feedReceipt},    {"retry", feedRetryFile},
    {"preference", feedPreference}, {"paid", feedPaidEvent},     {"product", feedProduct},
};

const Target* target = nullptr;
playtest::Session* session = nullptr; // never ended: libFuzzer leaves through exit(), among the statics' destructors

} // namespace

/// `fuzz --target=NAME [libFuzzer's arguments]`. One app runs for all inputs, with its menu and demo arena hidden.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  for (const std::string_view argument : std::span(*arguments, *count)) {
    for (const Target& each : targets) {
      if (argument == fmt::format("--target={}", each.name)) target = &each;
    }
  }
  // Without a matching name, lists the valid ones and leaves before a session is built.
  if (!target) {
    for (const Target& each : targets) fmt::print("{}\n", each.name);
    std::exit(0);
  }
  session = new playtest::Session({});
  playtest::Script("set web.delay 0\nstart\nfindmenu 120\nwait 10").run(*session);
  for (const char* idle : {"GameManager.mainGame", "MainScreen", "TopUI"}) playtest::Name(idle).find()->hide();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  Bytes input(bytes, size);
  session->mark();
  target->feed(*session, input);
  if (session->trace().errors().empty()) return 0;
  fmt::print(stderr, "{}\n", session->trace().errors().front());
  std::abort();
}
