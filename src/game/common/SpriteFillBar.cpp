/*
 * Scales a bar to its fill and hides it when its timer runs out.
 */
#include "game/common/SpriteFillBar.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(SpriteFillBar);

void SpriteFillBar::FillAmount(float fillAmount) {
  SetActive(fillAmount > 0);
  fillBar->setLocalScale({clamp01(fillAmount), fillBar->localScale().y, 1});
  // Each change restarts the full 3 seconds.
  timeActive = 3;
}

void SpriteFillBar::onUpdate() {
  timeActive -= frameTime();
  if (timeActive <= 0) SetActive(false);
}

} // namespace brixo
