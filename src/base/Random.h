#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace brixo {

/// A seedable generator whose draws are the same on every platform. Not for secrets, and for one thread only.
class Random {
public:
  explicit Random(uint64_t seed) : state_(seed) {}
  void seed(uint64_t seed) { state_ = seed; }
  /// A seed that differs from run to run.
  static uint64_t freshSeed();

  uint64_t next();
  /// From `min` up to but without `max`; `min` when they are equal. Swapped bounds still include `min` only.
  int range(int min, int max);
  /// Between the bounds, both included, in either order.
  float range(float min, float max);
  /// From 0 to 1, both included.
  float value();
  /// True with the given probability: never for 0, always for 1.
  bool chance(double probability);
  /// A random identifier in the usual 8-4-4-4-12 form.
  std::string uuid();

  /// One of the items; throws std::out_of_range when there are none.
  auto& pick(auto& items) {
    if (std::empty(items)) throw std::out_of_range("nothing to pick from");
    return items[below(std::size(items))];
  }
  void shuffle(auto& items) {
    for (size_t left = std::size(items); left > 1; --left) std::swap(items[left - 1], items[below(left)]);
  }

private:
  uint64_t below(uint64_t count);

  uint64_t state_;
};

/// The game's one generator. Seeding it makes a run repeat.
Random& rng();

} // namespace brixo
