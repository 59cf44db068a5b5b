/*
 * Fills a view with a promoted game's texts and pictures, and keeps its two click targets in step
 * with what it shows. The kind of content and the permission to click meet in applyClickRule,
 * which leaves at most one target enabled. pushPromoToNative does not change the kind, so its
 * caller must also call switchAdType before the button takes clicks.
 */
#include "sdk/ads/native/AdsNativeObject.h"

#include "engine/content/Register.h"
#include "engine/ui/Box.h"
#include "sdk/core/AdClickGate.h"
#include "sdk/promo/NativePromotions.h"

namespace brixo {

REGISTER_COMPONENT(AdsNativeObject);

void AdsNativeObject::getControl() {
  if (!boxCollider) boxCollider = node().find<Area>();
  if (!btntGame) btntGame = node().find<Button>();
  if (btntGame) btntGame->onClick([this] { onclickGamePromo(); });
}

void AdsNativeObject::onStart() {
  if (boxCollider) boxCollider->size = Box::areaOf(node()).size();
}

void AdsNativeObject::initAd() {
  adType = AdType::Network;
  isEnableClick = true;
  getControl();
}

void AdsNativeObject::setEnableClick(bool enable) {
  isEnableClick = enable;
  applyClickRule();
}

void AdsNativeObject::switchAdType(AdType type) {
  if (std::exchange(adType, type) != type) applyClickRule();
}

void AdsNativeObject::applyClickRule() {
  if (boxCollider) boxCollider->setEnabled(isEnableClick && adType == AdType::Network);
  if (btntGame) btntGame->setEnabled(isEnableClick && adType == AdType::Promotion);
}

void AdsNativeObject::pushPromoToNative(const PromoGameOb& game, const Picture& icon, const Picture& content) {
  // With neither picture the card is refused whole: the old texts, pictures and game stay, and the
  // view is not shown.
  if (!icon && !content) return;
  corvelPromo = game;
  if (icon && iconImg) iconImg->picture = icon;
  if (content && contentImg) contentImg->picture = content;
  if (headlineTxt) headlineTxt->text = game.name;
  if (bodyTxt) bodyTxt->text = game.des;
  if (callActionTxt) callActionTxt->text = "INSTALL";
  node().show();
}

void AdsNativeObject::onclickGamePromo() {
  if (!corvelPromo) return;
  nativePromotions().onclickNativePromo(*corvelPromo);
  adClickGate().onClickAd();
}

} // namespace brixo
