#pragma once

namespace brixo {

/// A curve, and the end of the way at which it is gentle (or overshoots, or bounces).
enum class Ease {
  Linear,
  SineIn,
  SineOut,
  SineInOut,
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  QuartIn,
  QuartOut,
  QuartInOut,
  QuintIn,
  QuintOut,
  QuintInOut,
  BackIn,
  BackOut,
  BackInOut,
  BounceIn,
  BounceOut,
  BounceInOut,
  ElasticIn,
  ElasticOut,
  ElasticInOut,
};

/// The share of the way covered after a share of the time. Exactly 0 at 0 and 1 at 1.
float eased(Ease ease, float share);

} // namespace brixo
