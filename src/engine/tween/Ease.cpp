#include "engine/tween/Ease.h"

#include "base/Vector.h"

namespace brixo {
namespace {

/// Four arcs, each a quarter as high as the one before it, read from the last to the first.
float bounce(float t) {
  const float x = (1 - t) * 2.75f;
  if (x < 1) return 1 - x * x;
  const float halfWidth = x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
  const float fromTop = x - 3 * (1 - halfWidth);
  return halfWidth * halfWidth - fromTop * fromTop;
}

/// The "in" form of each family, in the order of the enum. The other two forms are mirrors of it.
constexpr float (*families[])(float) = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return t * t * (t + 1.70158f * (t - 1)); }, // overshoots by a tenth
    bounce,
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f); },
};

} // namespace

float eased(Ease ease, float share) {
  if (ease == Ease::Linear || share <= 0 || share >= 1) return clamp01(share);
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::SineIn);
  const auto curve = families[index / 3];
  switch (index % 3) {
    case 0: return curve(share);
    case 1: return 1 - curve(1 - share);
    default: return share < 0.5f ? curve(2 * share) / 2 : 1 - curve(2 - 2 * share) / 2;
  }
}

} // namespace brixo
