#pragma once

#include <string>
#include <string_view>

namespace brixo {

/// One entry of the more-games list.
struct MoreGameOb {
  std::string gameName, icon, gameId;
  /// 1 when `playAbleAds` is a text to download.
  int playOnClient = 0;
  /// 1 when `playAbleAds` is an image to download.
  int isStatic = 0;
  std::string playAbleAds, linkStore;

  std::string ToString() const;
  /// False when the text is not what `ToString` writes.
  bool fromString(std::string_view data);
};

} // namespace brixo
