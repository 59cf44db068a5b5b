#pragma once

#include <functional>
#include <string>

#include "sdk/core/PromoClickMarks.h"
#include "sdk/promo/PromoGameOb.h"

namespace brixo {

/// Tells the attribution service that the game's icon is on the screen.
void reportPromoImpression(const PromoGameOb& game);

/// Marks and reports a click, lets the caller pick another game, and opens the game's link or store page.
void followPromoClick(const PromoGameOb& game, const PromoClickMarks& marks, const std::string& eventName,
                      const std::function<void()>& pickAgain);

} // namespace brixo
