#pragma once

#include "engine/ui/Widget.h"

namespace brixo::ZAV {

/// A button that is asked about, rather than one that calls back.
class TouchButton : public Widget {
public:
  /// True once for each press.
  bool GetButtonDown() { return std::exchange(buttonPressed, false); }
  bool GetButton() const { return buttonHeld; }
  void ResetButton() { buttonPressed = buttonHeld = false; }
  void SetActive(bool status) { node().setShown(status); }

  bool takesPresses() const override { return true; }
  void onPress(Vec2) override { buttonPressed = buttonHeld = true; }
  void onRelease(bool) override { ResetButton(); }

private:
  bool buttonPressed = false, buttonHeld = false;
};

} // namespace brixo::ZAV
