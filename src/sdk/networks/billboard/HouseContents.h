#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/networks/billboard/AdCanvasTypes.h"

namespace brixo {

/// An ad of our own for a billboard.
struct TTAdCanvas {
  std::vector<std::string> urlImgs;
  /// The store page that it advertises, or "".
  std::string urlStore;
  std::vector<AdTexture> textures;
};

/// The house contents of one size, which take turns.
struct TTWithTypeAdcanvas {
  /// "image,image;store#image". A `next` outside the list becomes 0.
  static TTWithTypeAdcanvas parse(std::string_view data, int next);

  /// Null when there is none.
  std::shared_ptr<TTAdCanvas> takeNext();

  int idx = 0;
  /// Shared with the downloads that are under way.
  std::vector<std::shared_ptr<TTAdCanvas>> list;
};

using HouseContentCallBack = std::function<void(const TTAdCanvas&, const AdTexture&)>;

/// Answers with the content's first picture: at once when it has it, and never when the download fails.
void withFirstTexture(const std::shared_ptr<TTAdCanvas>& content, HouseContentCallBack callback);

} // namespace brixo
