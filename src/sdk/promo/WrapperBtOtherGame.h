#pragma once

#include <cstdint>
#include <optional>

#include "sdk/promo/PromoGame.h"

namespace brixo {

/// The place of a promotion button. Each time it appears it shows a game whose icon is at hand, or nothing; after
/// 90 seconds that is the next game.
class WrapperBtOtherGame : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(gameOther)}; }

  void showPromoGame();

private:
  void onStart() override;
  void onEnable() override;
  void pickFirst();
  void pickAgainWhenDue();
  void keep(PromoGameOb game);
  void readIcon(const PromoGameOb& game, std::function<void(Picture)> answer);
  void showSubstitute();
  void showGame(const Picture& icon);

  /// When the game was picked, by the device's clock.
  int64_t timeShoPromogame = 0;
  Ref<PromoGame> gameOther;
  std::optional<PromoGameOb> gameProCurr;
  bool isfirst = true;
};

} // namespace brixo
