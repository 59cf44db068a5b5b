#include "game/common/TransitionUI.h"

#include "engine/content/Register.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "game/common/BlackFade.h"

namespace brixo {

REGISTER_COMPONENT(TransitionUI);

void TransitionUI::StartTransition(float duration, std::function<void()> onComplete) {
  node().show();
  fadeThroughBlack(img, duration, std::move(onComplete));
}

void TransitionUI::TransitionPaper(float duration, std::function<void()> onComplete) {
  Node& panel = rect->node();
  Group& group = panel.get<Group>();
  for (const Owner target : {Owner(panel), Owner(rect), Owner(group)}) tween::stopAll(target);
  node().show();
  panel.show();
  panel.setLocalScale(1);
  rect->setPosition({-Canvas::around(panel)->size().x, 0});
  group.alpha = 1;
  group.touchable = true;

  rect->slideTo({0, 0}, 0.5f).ease(Ease::QuartOut).then(this, [&panel, &group, duration, onComplete] {
    // The way out is set first, so that the panel leaves even if the callback throws. Once it fades, what shows
    // through is already live, and takes the player's presses.
    tween::scale(panel, 2, 1).delay(duration);
    group.fadeTo(0, 0.5f).delay(duration).onBegin(panel, [&group] { group.touchable = false; }).then(panel, [&panel] {
      panel.hide();
    });
    if (onComplete) onComplete();
  });
}

} // namespace brixo
