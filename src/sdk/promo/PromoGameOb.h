#pragma once

#include <string>
#include <vector>

#include "base/JsonValue.h"
#include "engine/render/Picture.h"

namespace brixo {

/// Another game that this one advertises.
struct PromoGameOb {
  static constexpr int iconSize = 100;

  /// From an entry of the promotion list. Throws JsonError when a text is missing.
  static PromoGameOb getGameObFromData(const JsonValue& game);
  static std::vector<PromoGameOb> listFromData(const JsonValue& games);

  void setImg(std::string addresses);
  /// "" when there is no such image. The first is the icon.
  std::string getImg(size_t idx) const { return idx < listImgs.size() ? listImgs[idx] : ""; }
  const std::string& getImgs() const { return icons; }
  bool hasCachedIcon() const;

  std::string name, pkg, appid, icons;
  /// The pictures for horizontal and vertical native-ad slots.
  std::string imgH, imgV;
  std::string link, des;
  std::vector<std::string> listImgs;
  /// The pictures of `listImgs`, as a button loads them into its own copy of the record.
  std::vector<Picture> ListTT;
};

} // namespace brixo
