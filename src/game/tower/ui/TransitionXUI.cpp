/*
 * Shows its node and hands the image, time and callback to the shared black fade; FadeOut clears
 * the image by itself.
 */
#include "game/tower/ui/TransitionXUI.h"

#include "engine/content/Register.h"
#include "game/common/BlackFade.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(TransitionXUI);

void TransitionXUI::StartTransition(float duration, std::function<void()> callback) {
  node().show();
  fadeThroughBlack(img, duration, std::move(callback));
}

void TransitionXUI::FadeOut(const std::function<void()>& callback, float duration) {
  if (callback) callback();
  // With a duration of 3 the image clears in 1.5 seconds, and its node is hidden only after that.
  img->fadeTo(0, duration / 2).then(this, [this] { img->node().hide(); });
}

} // namespace brixo::Treasure
