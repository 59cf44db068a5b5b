#pragma once

#include <string>
#include <string_view>

#include "engine/render/Picture.h"

namespace brixo {

/// A full-screen promotion of one of our own games.
struct MyOpenAdsOb {
  int idOb = 0;
  std::string linkAds;
  /// What a click opens: a web link, or a package in the store.
  std::string gameId;
  /// Not in the text form.
  Picture texture;

  std::string ToString() const;
  /// False when the text is not what `ToString` writes.
  bool fromString(std::string_view data);
};

} // namespace brixo
