#pragma once

#include "game/arena/screen/TimedOfferUI.h"

namespace brixo::ZAV {

/// Offers to bring the player's fallen team back.
class SecondChanceUI : public TimedOfferUI {
public:
  static constexpr auto fields() { return TimedOfferUI::fields() + Fields{FIELD(reviveBtn)}; }

  void Initialize();
  void Show();
  void Skip() override;
  void Revive();

private:
  Ref<Button> reviveBtn;
};

} // namespace brixo::ZAV
