/*
 * Turns a promotion into a text such as "id:3,link:a,gid:b" and back, without the last part when
 * `gameId` is empty.
 */
#include "sdk/promo/MyOpenAdsOb.h"

#include <fmt/format.h>

#include "sdk/promo/TaggedText.h"

namespace brixo {

std::string MyOpenAdsOb::ToString() const {
  return fmt::format("id:{},link:{}{}", idOb, linkAds, gameId.empty() ? "" : ",gid:" + gameId);
}

bool MyOpenAdsOb::fromString(std::string_view data) {
  return readTaggedText(data, 2, {{"id:", &idOb}, {"link:", &linkAds}, {"gid:", &gameId}});
}

} // namespace brixo
