/*
 * Hides the node on a click instead of destroying it, so the popup can be shown again.
 */
#include "sdk/shell/NoticePopup.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(NoticePopup);

void NoticePopup::onCreate() {
  okBtn->onClick([this] { node().hide(); });
}

} // namespace brixo
