#pragma once

#include <optional>
#include <string_view>

#include "sdk/promo/PromoList.h"

namespace brixo {

/// Takes in the remote promotion list, and chooses the games of the promotion button and the more-games list.
class Promotions {
public:
  /// The list is stored when it names a new package or a higher version. Throws JsonError when it is broken.
  void parserPromo(std::string_view remote);

  /// The button's game: those not clicked take turns. It stays until it is dropped.
  std::optional<PromoGameOb> getGamePromo();
  std::optional<PromoGameOb> nextGamePromo();
  /// The first game whose icon is in the cache, preferably one that was not clicked.
  static std::optional<PromoGameOb> getGameHasIcon();
  /// Up to `n` games, going on from where the last call stopped; the clicked ones last.
  static std::optional<PromoList::Games> getListGamePromo(int n);

  void onClickPromoGame(PromoGameOb game);

private:
  std::optional<PromoGameOb> gamePromoCurr;
};

Promotions& promotions();

} // namespace brixo
