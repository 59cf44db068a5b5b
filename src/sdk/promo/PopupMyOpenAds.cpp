/*
 * Shows a promotion as a popup that reports its appearance and its end to one listener, and opens
 * the game's page when the picture is clicked.
 */
#include "sdk/promo/PopupMyOpenAds.h"

#include "engine/content/Register.h"
#include "sdk/core/StoreLinks.h"

namespace brixo {

REGISTER_COMPONENT(PopupMyOpenAds);

void PopupMyOpenAds::initAds(MyOpenAdsOb ad, std::function<void(int)> cbShow) {
  myads = std::move(ad);
  _cbShow = std::move(cbShow);
  if (myads.texture) imgContent->picture = myads.texture;
}

void PopupMyOpenAds::onCreate() {
  btClose->onClick([this] { onClickClose(); });
  imgContent->node().get<Button>().onClick([this] { onclickAds(); });
}

void PopupMyOpenAds::onEnable() {
  btClose->usable = false;
  startRoutine(waitEnableBtClose());
  if (const auto listener = _cbShow) listener(shown);
}

Routine PopupMyOpenAds::waitEnableBtClose() {
  co_await waitSeconds(3);
  btClose->usable = true;
}

void PopupMyOpenAds::reportGone() {
  // The listener is taken out before it is called, so `onDestroy` after `onDisable` does not
  // report `gone` again.
  if (const auto listener = std::exchange(_cbShow, {})) listener(gone);
}

void PopupMyOpenAds::onclickAds() {
  // Copied first, because hiding can run the listener, which may call `initAds` and replace
  // `myads`.
  const std::string target = myads.gameId;
  node().hide();
  if (target.empty()) return;
  target.starts_with("http") ? StoreLinks::gotoLink(target) : StoreLinks::gotoStore(target);
}

} // namespace brixo
