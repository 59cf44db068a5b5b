#pragma once

#include <cstdint>
#include <optional>

#include "sdk/promo/PromoGameOb.h"

namespace brixo {

enum class MyAdNativeOrient { Vertical, Horizontal };

/// Chooses the games that the native-ad slots advertise: in turn, and those already clicked last.
class NativePromotions {
public:
  std::optional<PromoGameOb> getGame4Native(MyAdNativeOrient orient);
  std::optional<PromoGameOb> nextPromo4Native();
  /// Marks the game as clicked and opens its page.
  void onclickNativePromo(const PromoGameOb& game);

private:
  std::optional<PromoGameOb> gameNtPromoCurr;
  /// When the first game was asked for.
  int64_t tMemPromo4Native = -1;
};

NativePromotions& nativePromotions();

} // namespace brixo
