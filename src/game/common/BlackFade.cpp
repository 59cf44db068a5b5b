#include "game/common/BlackFade.h"

namespace brixo {

void fadeThroughBlack(Ref<Image> img, float duration, std::function<void()> onBlack) {
  // The way back belongs to the node, so that a later fade can take over from it without losing a callback.
  tween::stopAll(img->node());
  img->node().show();
  img->color = palette::black.withAlpha(0);
  img->fadeTo(1, duration / 2).then(img, [img, duration, onBlack = std::move(onBlack)] {
    tween::member(img->node(), img->color.a, 0, duration / 2).then(img, [img] { img->node().hide(); });
    if (onBlack) onBlack();
  });
}

} // namespace brixo
