#pragma once

#include "game/arena/screen/OfferUI.h"

namespace brixo::ZAV {

/// The break after a minute of survival, with its offer of more power.
class BreakTimeUI : public OfferUI {
public:
  static constexpr auto fields() { return OfferUI::fields() + Fields{FIELD(rewardBtn), FIELD(closeBtn)}; }

  void Initialize();
  void Show();
  void Skip();
  void GainPower();

private:
  Ref<Button> rewardBtn, closeBtn;
};

} // namespace brixo::ZAV
