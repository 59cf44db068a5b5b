#pragma once

#include <string_view>

namespace brixo {

/// The promoted games that the player has clicked, stored as ";package,milliseconds" for each click.
struct PromoClickMarks {
  std::string_view key;

  bool has(std::string_view pkg) const;
  void add(std::string_view pkg) const;
  void clear() const;
  /// Drops the marks that are more than a day old.
  void checkOvertimePromoClick() const;
};

/// Those of the promotion button and the more-games list, and those of the native-ad slots.
inline constexpr PromoClickMarks promoClicks{"mem_game_promo_click"}, nativePromoClicks{"mem_game_ntpromo_click"};

} // namespace brixo
