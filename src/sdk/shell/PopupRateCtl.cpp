/*
 * Runs the rating popup: it fades and scales in, takes a star count, and on a rating logs it, asks
 * for the review, stores that the player has rated and closes. Closing hides the node first and
 * then calls the owner's callback, if there is one.
 */
#include "sdk/shell/PopupRateCtl.h"

#include <fmt/format.h>

#include "engine/content/Register.h"
#include "sdk/analytics/FIRhelper.h"

namespace brixo {
namespace {

constexpr float openingSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(PopupRateCtl);

void PopupRateCtl::SetActionBackClose(std::function<void()> onClose) {
  node().show();
  OnClose = std::move(onClose);
  bgImg->color.a = 0;
  // Unscaled, so the opening also plays while the game's time is stopped.
  bgImg->fadeTo(0.8f, openingSeconds).ease(Ease::QuartOut).unscaled();
  popup->setLocalScale(0.f);
  tween::scale(popup, 1.f, openingSeconds).ease(Ease::QuartOut).unscaled();
  Close->node().hide();
  startRoutine(offerClose());
  onclickStar(5);
}

Routine PopupRateCtl::offerClose() {
  co_await waitUnscaled(2);
  Close->node().show();
}

void PopupRateCtl::onclickStar(int count) {
  Rate->node().show();
  StarPicker::onclickStar(count);
}

void PopupRateCtl::onClickRate() {
  // Three stars log "game_rate_3"; no star logs nothing, yet the popup still counts as rated.
  if (countStar >= 1) FIRhelper::logEvent(fmt::format("game_rate_{}", countStar));
  askForReviewIfPleased();
  hasRated = 1;
  onClose();
}

void PopupRateCtl::onClose() {
  node().hide();
  if (OnClose) OnClose();
}

void PopupRateCtl::onDisable() {
  // The popup can be disabled within the 0.3 seconds of its opening, so tweens still running are
  // stopped.
  tween::stopAll(bgImg);
  tween::stopAll(popup);
}

} // namespace brixo
