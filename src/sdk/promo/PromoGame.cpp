/*
 * Shows one promoted game on a button, first as a single picture and then, once its other pictures
 * have arrived, as an animation. `intitGame` must come before `show`, which loads the first
 * picture unless it is given one; `showFirstImage` displays it and requests the rest. `isLoadOk`
 * records that the first picture is there, and `onEnable` reports an impression only then.
 */
#include "sdk/promo/PromoGame.h"

#include <algorithm>

#include "engine/content/Register.h"
#include "sdk/core/AdClickGate.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/promo/PromoReports.h"
#include "sdk/promo/Promotions.h"

namespace brixo {

REGISTER_COMPONENT(PromoGame);

void PromoGame::intitGame(Ref<Button> button, Ref<Image> image, PromoGameOb game) {
  uiBt = button;
  uiImg = image;
  intitGame(std::move(game));
}

void PromoGame::intitGame(PromoGameOb game) {
  gameOb = std::move(game);
  dropImages();
  idxImg = 0;
  isLoadOk = false;
  uiBt->onClick(guarded(this, [this] { onclickOtherGame(); }));
}

void PromoGame::show(const Picture& sprite) {
  if (!uiImg || !gameOb || gameOb->listImgs.empty()) return;
  if (sprite) return showFirstImage(sprite);
  uiImg->picture = spDefault;
  load(0, [this](const Picture& icon) { showFirstImage(icon); });
}

void PromoGame::showFirstImage(const Picture& sprite) {
  dropImages();
  isLoadOk = true;
  uiImg->picture = sprite;
  node().show();
  gameOb->ListTT.push_back(sprite);
  loadNextImgs();
}

void PromoGame::loadNextImgs() {
  stopRoutines();
  isani = false;
  if (!gameOb || gameOb->listImgs.size() < 2) return;
  // Slot 0 keeps the first picture and the others start empty. The animation waits until no slot
  // is empty, so one picture that fails to arrive leaves the first one standing.
  gameOb->ListTT.resize(gameOb->listImgs.size());
  for (size_t index = 1; index < gameOb->listImgs.size(); ++index) {
    load(index, [this, index](const Picture& picture) {
      gameOb->ListTT[index] = picture;
      if (isani || std::ranges::count(gameOb->ListTT, Picture()) > 0) return;
      isani = true;
      startRoutine(aniGame());
    });
  }
}

void PromoGame::load(size_t index, std::function<void(const Picture&)> arrived) {
  const auto answer = [this, asked = generation_, arrived = std::move(arrived)](const Picture& picture) {
    // `dropImages` raises `generation_` for a new game or first picture, so answers to older
    // requests are dropped here.
    if (picture && asked == generation_) arrived(picture);
  };
  ImageLoader::loadImageTexture(gameOb->getImg(index), PromoGameOb::iconSize, PromoGameOb::iconSize,
                                guarded(this, answer));
}

void PromoGame::dropImages() {
  stopRoutines();
  ++generation_;
  gameOb->ListTT.clear();
}

Routine PromoGame::aniGame() {
  while (true) {
    for (idxImg = 0; idxImg < gameOb->ListTT.size(); ++idxImg) {
      uiImg->picture = gameOb->ListTT[idxImg];
      co_await waitSeconds(0.3f);
    }
    // With 3 pictures a round takes 3 * 0.3 + 3.5 = 4.4 seconds, and the last picture stays
    // longest.
    co_await waitSeconds(3.5f);
  }
}

void PromoGame::onclickOtherGame() {
  if (!gameOb) return;
  promotions().onClickPromoGame(*gameOb);
  adClickGate().onClickAd();
}

void PromoGame::onEnable() {
  if (isLoadOk) reportPromoImpression(*gameOb);
}

} // namespace brixo
