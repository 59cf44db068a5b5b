#include "base/Random.h"

#include <fmt/format.h>

#include <cmath>
#include <random>

namespace brixo {

uint64_t Random::freshSeed() {
  std::random_device device;
  return uint64_t{device()} << 32 | device();
}

// SplitMix64: neighbouring seeds give unrelated sequences.
uint64_t Random::next() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// With 64 bits to draw from and counts of at most 32, the remainder's bias cannot be measured.
uint64_t Random::below(uint64_t count) { return next() % count; }

int Random::range(int min, int max) {
  if (min == max) return min;
  const int64_t span = int64_t{max} - min;
  const auto step = static_cast<int64_t>(below(std::abs(span)));
  return static_cast<int>(span > 0 ? min + step : min - step);
}

float Random::range(float min, float max) { return std::lerp(min, max, value()); }

float Random::value() {
  constexpr uint64_t steps = 1 << 24;
  return static_cast<float>(below(steps + 1)) / steps;
}

bool Random::chance(double probability) { return static_cast<double>(next() >> 11) * 0x1p-53 < probability; }

std::string Random::uuid() {
  const uint64_t high = next();
  const uint64_t low = next();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

Random& rng() {
  static Random generator(Random::freshSeed());
  return generator;
}

} // namespace brixo
