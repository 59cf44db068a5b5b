#pragma once

#include "engine/scene/Component.h"

namespace brixo::Treasure {

/// Keeps its node turning.
class SelfRotate : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(direction), FIELD(speed)}; }

private:
  void onUpdate() override;

  Vec3 direction{0, 0, 1};
  /// Degrees a second.
  float speed = 0;
};

} // namespace brixo::Treasure
