/*
 * Writes a more-games entry as one line of tagged fields and reads it back by the same tags.
 */
#include "sdk/promo/MoreGameOb.h"

#include <fmt/format.h>

#include "sdk/promo/TaggedText.h"

namespace brixo {

std::string MoreGameOb::ToString() const {
  // Name A, icon b, id c, static 1 and preview d give "name:A,icon:b,gid:c,play:0,stic:1,ads:d"; a
  // link u adds ",link:u" at the end.
  const std::string link = linkStore.empty() ? "" : ",link:" + linkStore;
  return fmt::format("name:{},icon:{},gid:{},play:{},stic:{},ads:{}{}", gameName, icon, gameId, playOnClient, isStatic,
                     playAbleAds, link);
}

bool MoreGameOb::fromString(std::string_view data) {
  return readTaggedText(data, 5,
                        {{"name:", &gameName},
                         {"icon:", &icon},
                         {"gid:", &gameId},
                         {"play:", &playOnClient},
                         {"stic:", &isStatic},
                         {"ads:", &playAbleAds},
                         {"link:", &linkStore}});
}

} // namespace brixo
