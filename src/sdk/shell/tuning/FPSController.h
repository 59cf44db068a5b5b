#pragma once

#include "engine/ui/Label.h"

namespace brixo {

/// Shows the frame time over everything, for testing: add the template Sdk/FrameTime to a scene.
class FPSController : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(xShow), FIELD(yShow), FIELD(display)}; }

private:
  void onUpdate() override;
  void placeDisplay() const;

  /// In shares of the screen, from its top left.
  float xShow = 0, yShow = 0;
  Ref<Label> display;
  float deltaTime = 0;
};

} // namespace brixo
