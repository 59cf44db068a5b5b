#pragma once

#include <vector>

#include "sdk/promo/MoreGameOb.h"

namespace brixo {

/// The more-games list, kept between runs.
struct MoreGameStore {
  std::vector<MoreGameOb> listMoreGame;

  /// Takes in the remote list if its id is higher than the last one. Throws JsonError when it is broken.
  void parserMoregame(std::string_view remote);
  /// Appends the stored entries that can be read.
  void loadMoreGame();
  void saveMoreGame() const;
  /// Fetches the list's pictures and previews into the cache.
  void downMoreGame() const;
};

MoreGameStore& moreGameStore();

} // namespace brixo
