#pragma once

#include "engine/scene/Component.h"

namespace brixo::ZAV {

/// Spins a picture clockwise.
class WaitUI : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(circle)}; }

private:
  void onUpdate() override;

  Ref<Node> circle;
};

} // namespace brixo::ZAV
