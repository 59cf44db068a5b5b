#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/promo/PromoGameOb.h"

namespace brixo {

/// The promotion list as it is kept between runs, and what all who pick from it share.
namespace PromoList {

using Games = std::vector<PromoGameOb>;

/// The packages of the games whose turn is next, on the button and in the native-ad slots.
constexpr std::string_view nextKey = "mem_game_will_promo", nextNativeKey = "mem_game_will_ntpromo";

/// None when no list is stored or it does not decode. One with a broken entry has no games.
std::optional<Games> load();
void store(const Games& games);
/// Forgets the list and whose turn it is.
void clear();

/// Whether the next-game mark lets this game be picked. A blank mark lets any.
bool isTurnOf(const PromoGameOb& game, const std::string& mark);
/// Fetches the icons of five games into the cache, from that package on; from the first for an empty one.
void downLoadIconPromoGame(const Games& games, const std::string& pkg);

} // namespace PromoList

} // namespace brixo
