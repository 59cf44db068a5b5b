/*
 * Asks for the review first, then closes the panel.
 */
#include "sdk/shell/RatePopupCtl.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(RatePopupCtl);

void RatePopupCtl::onClickRate() {
  askForReviewIfPleased();
  onClose();
}

} // namespace brixo
