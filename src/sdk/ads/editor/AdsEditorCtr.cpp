/*
 * Stands in for ads with panels of the scene: the shared root is shown, and with it either the
 * interstitial mock-up, the rewarded one, or a rectangle placed by the banner options.
 */
#include "sdk/ads/editor/AdsEditorCtr.h"

#include "engine/content/Register.h"
#include "engine/ui/Ui.h"
#include "engine/window/Display.h"

namespace brixo {

REGISTER_COMPONENT(FullEditorCtr);
REGISTER_COMPONENT(GiftEditorCtr);
REGISTER_COMPONENT(AdsEditorCtr);

void AdsEditorCtr::onStart() {
  const Ref<Node> ownInput = node().findChild("EventSystem");
  if (ownInput && !findService<Ui>()) ownInput->show();
}

void AdsEditorCtr::showFullScreen(bool isFull) {
  adsEditor->show();
  fullEditor->node().setShown(isFull);
  giftEditor->node().setShown(!isFull);
}

void AdsEditorCtr::showRect(const RectBannerOptions& options) {
  const Display& display = service<Display>();
  const Vec2 edge{0.5f, options.location == AD_BANNER_POS::TOP ? 1.f : 0.f};
  adsEditor->show();
  rectEditor->node().show();
  // The dpi is scaled against 160: at 320 dpi the factor is 3 and the box measures 900 by 750.
  rectEditor->size = Vec2{300, 250} * (display.dpi * 1.5f / 160);
  rectEditor->anchor = {edge, edge};
  rectEditor->pivot = edge;
  rectEditor->followAnchor();
  rectEditor->setPosition({display.size().x * options.dxCenter, display.size().y * options.dyVertical});
}

} // namespace brixo
