#pragma once

#include <string>

namespace brixo {

/// A newer version of the game, as the update prompt presents it.
struct UpdateOffer {
  static constexpr int optional = 1, forced = 2;

  int verup = 0;
  int status = 0;
  /// The store's id of the app, and a web address to open in its place.
  std::string gameid, link;
  std::string title, des;
};

} // namespace brixo
