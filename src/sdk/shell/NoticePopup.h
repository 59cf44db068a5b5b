#pragma once

#include "engine/ui/Button.h"

namespace brixo {

/// A popup that only says something, and goes away at its one button.
class NoticePopup : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(okBtn)}; }

protected:
  void onCreate() override;

  Ref<Button> okBtn;
};

} // namespace brixo
