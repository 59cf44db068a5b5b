/*
 * Reports the impressions and clicks of promoted games to the attribution service, and takes a
 * click on to the game's link or store page.
 */
#include "sdk/promo/PromoReports.h"

#include "base/Text.h"
#include "platform/Attribution.h"
#include "platform/Settings.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/LoggedFailure.h"
#include "sdk/core/StoreLinks.h"

namespace brixo {
namespace {

CrossPromotion promotionOf(const PromoGameOb& game) {
  return {game.appid, "cross_promo_campaign", {{"af_promo_appid", setting("app.packageId")}}};
}

} // namespace

void reportPromoImpression(const PromoGameOb& game) {
  logFailureOf([&] { service<AttributionService>().recordImpression(promotionOf(game)); });
}

void followPromoClick(const PromoGameOb& game, const PromoClickMarks& marks, const std::string& eventName,
                      const std::function<void()>& pickAgain) {
  // Marked before `pickAgain` runs, so that a picker which passes over clicked games does not
  // choose this one again.
  marks.add(game.pkg);
  FIRhelper::logEvent(eventName);
  logFailureOf([&] { service<AttributionService>().attributeAndOpenStore(promotionOf(game)); });
  pickAgain();
  // A link of ten characters or fewer counts as none, and the package then leads to the store
  // page.
  text::length(game.link) > 10 ? StoreLinks::gotoLink(game.link) : StoreLinks::gotoStore(game.pkg);
}

} // namespace brixo
