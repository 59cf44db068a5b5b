#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brixo::Treasure {

/// A handful of coins that burst from one point and fly to another.
class CoinUIFX : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(amount),      FIELD(sampleObj),       FIELD(moveTime),
                  FIELD(maxDistance), FIELD(moveUpDelayTime), FIELD(fx)};
  }

  /// Both points are in the world.
  void PlayFX(Vec3 start, Vec3 end);

private:
  void toss(Ref<Node> coin, float delay, Vec3 end);

  int amount = 5;
  Ref<Node> sampleObj;
  float moveTime = 0.35f;
  /// How far they scatter, in the units of its node.
  float maxDistance = 0.35f;
  float moveUpDelayTime = 1;
  std::vector<Ref<Node>> fx;
};

} // namespace brixo::Treasure
