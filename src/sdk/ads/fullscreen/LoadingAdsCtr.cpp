/*
 * Asks for a ready interstitial on each update while a timer limits the wait; both ways end in
 * finish.
 */
#include "sdk/ads/fullscreen/LoadingAdsCtr.h"

#include "engine/content/Register.h"
#include "sdk/ads/AdsHelper.h"

namespace brixo {

REGISTER_COMPONENT(LoadingAdsCtr);

void LoadingAdsCtr::showPgr(std::string pl, onSHowPgr cb) {
  placement = std::move(pl);
  _cb = std::move(cb);
  setOverlayShown(true);
}

void LoadingAdsCtr::onUpdate() {
  if (_cb && AdsHelper::Exists() && AdsHelper::Instance().isFull4Show(placement, false, true)) finish(1);
}

Routine LoadingAdsCtr::timeOut() {
  co_await waitSeconds(3);
  finish(0);
}

void LoadingAdsCtr::finish(int state) {
  // Taken out before it is called, so it is answered once and may itself call showPgr without
  // losing the new callback.
  const onSHowPgr cb = std::exchange(_cb, nullptr);
  setOverlayShown(false);
  if (cb) cb(state);
}

void LoadingAdsCtr::setOverlayShown(bool shown) {
  node().setShown(shown);
  if (const Ref<Node> overlay = node().parent()) overlay->setShown(shown);
}

} // namespace brixo
