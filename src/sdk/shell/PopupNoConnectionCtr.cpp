/*
 * Fills the two labels, judging each text by itself: "Oops" (4 characters) or an empty title gives
 * way to "Warning!", while "Sorry!" (6) is kept.
 */
#include "sdk/shell/PopupNoConnectionCtr.h"

#include "base/Text.h"
#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(PopupNoConnectionCtr);

void PopupNoConnectionCtr::show(const std::string& ti, const std::string& msg) {
  title->text = text::length(ti) < 6 ? "Warning!" : ti;
  msgtxt->text =
      text::length(msg) < 6 ? "Can't load new levels from server. Please check the connection and try again" : msg;
}

} // namespace brixo
