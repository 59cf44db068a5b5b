/*
 * Parses the house contents, deals them out in rotation and loads their first picture on demand.
 */
#include "sdk/networks/billboard/HouseContents.h"

#include "base/Text.h"
#include "sdk/core/ImageLoader.h"

namespace brixo {

// "u1,u2;x#u3" gives two contents, the first with two images and x, the second with one image and
// an empty text. A next outside the list is ignored.
TTWithTypeAdcanvas TTWithTypeAdcanvas::parse(std::string_view data, int next) {
  TTWithTypeAdcanvas contents;
  for (const std::string& item : text::split(data, "#")) {
    const std::vector<std::string> parts = text::split(item, ";");
    contents.list.push_back(
        std::make_shared<TTAdCanvas>(TTAdCanvas{text::split(parts[0], ","), parts.size() == 2 ? parts[1] : ""}));
  }
  if (next > 0 && next < std::ssize(contents.list)) contents.idx = next;
  return contents;
}

std::shared_ptr<TTAdCanvas> TTWithTypeAdcanvas::takeNext() {
  if (list.empty()) return nullptr;
  const int count = static_cast<int>(list.size());
  if (idx >= count) idx = 0;
  return list[std::exchange(idx, (idx + 1) % count)];
}

void withFirstTexture(const std::shared_ptr<TTAdCanvas>& content, HouseContentCallBack callback) {
  const auto deliver = [content, callback = std::move(callback)] {
    if (callback) callback(*content, content->textures.front());
  };
  // With a picture at hand the callback runs before this returns; otherwise it runs after loading,
  // and not at all if that fails. The loaded picture stays with the content for later calls.
  if (!content->textures.empty()) return deliver();
  ImageLoader::loadImageTexture(content->urlImgs.front(), 60, 50, [content, deliver](Picture picture) {
    if (!picture) return;
    if (content->textures.empty()) content->textures.emplace_back();
    content->textures.front() = {picture, AdTexture::ownName};
    deliver();
  });
}

} // namespace brixo
