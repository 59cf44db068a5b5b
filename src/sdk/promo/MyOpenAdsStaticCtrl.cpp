/*
 * Runs a one-picture popup: `onCreate` wires its two buttons, `initAds` sets the link and requests
 * the picture, and a click on the picture opens the link.
 */
#include "sdk/promo/MyOpenAdsStaticCtrl.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "platform/Device.h"
#include "sdk/core/ImageLoader.h"

namespace brixo {

REGISTER_COMPONENT(MyOpenAdsStaticCtrl);

void MyOpenAdsStaticCtrl::onCreate() {
  BasePopup::onCreate();
  btCclose->get<Button>().onClick([this] { OnCloseClick(); });
  imgBg->node().get<Button>().onClick([this] { onClickAds(); });
}

void MyOpenAdsStaticCtrl::initAds(bool close, const std::string& imageUrl, std::string link) {
  _link = std::move(link);
  btCclose->hide();
  // Otherwise the timer of an earlier `initAds` could bring the close button to an ad that came
  // without one.
  waitShowClose.stop();
  if (close) waitShowClose = after(3, [this] { btCclose->show(); });
  ImageLoader::loadImageTexture(imageUrl, 720, 1280, guarded(this, [this](const Picture& picture) {
                                  if (picture) imgBg->picture = picture;
                                }));
}

void MyOpenAdsStaticCtrl::onClickAds() {
  if (isClose) OnCloseClick();
  openUrl(_link);
}

} // namespace brixo
