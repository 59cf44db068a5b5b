#pragma once

#include "game/arena/screen/TimedOfferUI.h"

namespace brixo::ZAV {

/// Offers to play on when a survival match has been won.
class GetMoreTimeUI : public TimedOfferUI {
public:
  static constexpr auto fields() { return TimedOfferUI::fields() + Fields{FIELD(getTimeBtn)}; }

  void Initialize();
  void Show() { open(0, 6.5f); }
  void Skip() override;
  void GetMoreTime();

private:
  Ref<Button> getTimeBtn;
};

} // namespace brixo::ZAV
