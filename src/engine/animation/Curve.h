#pragma once

#include <vector>

namespace brixo {

class ContentReader;

/// A number that changes in the course of a clip. Its times are shares of the clip's length.
class Curve {
public:
  /// How the value comes from the key before: easing at both ends, evenly, speeding up, slowing down, or at once.
  enum class Approach { Smooth, Linear, In, Out, Step };

  struct Key {
    float share = 0;
    float value = 0;
    Approach approach = Approach::Smooth;
  };

  /// A constant, a list of evenly spaced values, or a list of [share, value] or [share, value, approach].
  static Curve fromContent(const ContentReader& reader);

  float at(float share) const;

private:
  std::vector<Key> keys_;
};

/// A moment of a clip, from 0 to 1.
float readShare(const ContentReader& reader);

} // namespace brixo
