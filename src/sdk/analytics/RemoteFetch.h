#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/scene/Object.h"

namespace brixo {

/// Fetches and activates the remote configuration, once in a run. Nothing waits for it.
class RemoteFetch {
public:
  /// The activated values are there to be read: the parsers above subscribe.
  static inline Event<> CBParseConfig;
  /// The parsers are done.
  static inline Event<> CBGetconfig;
  /// 1 from the start of the parse.
  static inline int isFetchConfig = 0;

  /// The longest value of any key. The longest that the game is given are the JSON keys of the ads, a few KB even
  /// with an entry for every region, and the lists of promoted games, about a kilobyte.
  static constexpr size_t mostValueBytes = 64 << 10;

  /// The activated text of a key: "" for one that is absent, and "" with a line of the log for one that is longer
  /// than any value may be.
  static std::string valueOf(std::string_view key);
  /// The default holds until the parse, and for a value that is empty or no such number.
  static std::string FirConfigGet(std::string_view key, std::string_view fallback);
  static int FirConfigGet(std::string_view key, int fallback);
  static double FirConfigGet(std::string_view key, double fallback);
  /// The integer reading of a key's text: none for a text that is no integer, and none with a log line for a whole
  /// number beyond 32 bits, which would otherwise wrap.
  static std::optional<int> intOf(std::string_view key, std::string_view value);

  /// An event whose name says in which second a stage ended.
  static void logTime4Firebase(std::string_view key, int64_t dt);

protected:
  void fetchDataConfig();

  /// When the component was created, and when the fetch began.
  int64_t t4tLoadrm = 0, tStartFetch = 0;

private:
  void fetchRemote();
  void onActivated() const;

  Lifetime lifetime_;
};

} // namespace brixo
