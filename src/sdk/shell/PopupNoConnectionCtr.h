#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "sdk/shell/NoticePopup.h"

namespace brixo {

/// Tells the player that the network is needed.
class PopupNoConnectionCtr : public NoticePopup {
public:
  static constexpr auto fields() { return NoticePopup::fields() + Fields{FIELD(title), FIELD(msgtxt)}; }

  /// A text of fewer than 6 characters gives way to the built-in one.
  void show(const std::string& ti, const std::string& msg);

private:
  Ref<Label> title, msgtxt;
};

} // namespace brixo
