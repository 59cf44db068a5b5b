#pragma once

#include "engine/ui/Label.h"
#include "game/arena/screen/OfferUI.h"

namespace brixo::ZAV {

/// An offer that declines itself when its countdown ends.
class TimedOfferUI : public OfferUI {
public:
  static constexpr auto fields() {
    return OfferUI::fields() + Fields{FIELD(skipBtn), FIELD(timeText), FIELD(timeCircle)};
  }

  virtual void Skip() = 0;

protected:
  /// Enters, holds a full ring for `lead` seconds and then counts `duration` down.
  void open(float lead, float duration);

  Ref<Button> skipBtn;
  /// The countdown must stop.
  bool isFinished = false;

private:
  Routine runCountdown(float lead, float duration);

  Ref<Label> timeText;
  Ref<Image> timeCircle;
};

} // namespace brixo::ZAV
