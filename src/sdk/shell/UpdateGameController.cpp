/*
 * Fills the update popup from an offer and sends the player to a link or to the store.
 * `showUpdate` keeps the status, id and link that a later tap on the update button uses.
 */
#include "sdk/shell/UpdateGameController.h"

#include "base/Text.h"
#include "engine/content/Register.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/StoreLinks.h"

namespace brixo {
namespace {

// A title or description shorter than 4 characters leaves the label's present text, and such a
// link gives way to the store page.
bool isGiven(std::string_view value) { return text::length(value) >= 4; }

} // namespace

REGISTER_COMPONENT(UpdateGameController);
REGISTER_COMPONENT(SDKUpdate);

void UpdateGameController::onCreate() {
  btUpdate->onClick([this] { onClickUpdate(); });
  btClose->onClick([this] { onclickClose(); });
}

void UpdateGameController::showUpdate(const UpdateOffer& offer) {
  if (offer.verup < AppConfig::verapp) return;
  btClose->node().setShown(offer.status != UpdateOffer::forced);
  setShown(true);
  if (isGiven(offer.title)) txtTitle->text = offer.title;
  if (isGiven(offer.des)) txtDes->text = offer.des;
  statusUpdate = offer.status;
  gameidUpdate = offer.gameid;
  linkUpdate = offer.link;
}

void UpdateGameController::onClickUpdate() {
  // Only an optional offer closes on this tap; a forced one stays up behind the page it opens.
  if (statusUpdate == UpdateOffer::optional) onclickClose();
  isGiven(linkUpdate) ? StoreLinks::gotoLink(linkUpdate) : StoreLinks::gotoStore(gameidUpdate);
}

void UpdateGameController::setShown(bool shown) {
  node().setShown(shown);
  node().parent()->setShown(shown);
}

} // namespace brixo
