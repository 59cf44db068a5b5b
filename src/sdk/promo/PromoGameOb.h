#pragma once

#include <string>
#include <vector>

#include "base/JsonValue.h"

namespace brixo {

/// Another game that this one advertises.
struct PromoGameOb {
  /// From an entry of the promotion list. What the entry lacks stays empty.
  static PromoGameOb getGameObFromData(const JsonValue& game);

  void setImg(std::string addresses);
  /// "" when there is no such image. The first is the icon.
  std::string getImg(size_t idx) const { return idx < listImgs.size() ? listImgs[idx] : ""; }
  const std::string& getImgs() const { return icons; }

  std::string name, pkg, appid, icons;
  /// The pictures for horizontal and vertical native-ad slots.
  std::string imgH, imgV;
  std::string link, des;
  std::vector<std::string> listImgs;
};

} // namespace brixo
