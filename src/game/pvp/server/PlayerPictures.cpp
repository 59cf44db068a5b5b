/*
 * Looks up avatars and flags by names that must first pass a check for anything that could lead to
 * another folder.
 */
#include "game/pvp/server/PlayerPictures.h"

#include <string_view>

#include "base/Text.h"
#include "sdk/core/ImageLoader.h"

namespace brixo::ZAV::PVP {
namespace {

bool isPlainName(std::string_view name) {
  constexpr size_t longest = 200;
  // The length is given because the list holds a null character, at which a plain literal would
  // end.
  constexpr std::string_view forbidden{"/\\\0", 3};
  return name.size() <= longest && name.find_first_of(forbidden) == name.npos && !text::contains(name, "..");
}

} // namespace

void LoadAvatar(const std::string& url, const std::function<void(Picture)>& cb, int size) {
  if (text::length(url) < 5) return cb({});
  // For a name that fails the check `cb` is not called, so callers must not wait for it.
  if (isPlainName(url)) ImageLoader::LoadSprite(url, size, size, cb);
}

Picture flagOf(const std::string& country) {
  return isPlainName(country) ? Picture::find("Flags/" + text::lower(country)) : Picture();
}

} // namespace brixo::ZAV::PVP
