#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace brixo {

/// The value in a narrower type, or that type's nearest limit: `saturate<int>(int64_t{gold} * 3 / 2)`.
template <std::integral To, std::integral From>
constexpr To saturate(From value) {
  if (std::cmp_less(value, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
  if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  return static_cast<To>(value);
}

/// Drops the fraction. Unlike a cast it is defined for every value: too large gives the limit, NaN gives 0.
template <std::signed_integral To = int, std::floating_point From>
constexpr To truncateToInt(From value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<From>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
  if (value >= static_cast<From>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  return static_cast<To>(value);
}

int floorToInt(std::floating_point auto value) { return truncateToInt(std::floor(value)); }
int ceilToInt(std::floating_point auto value) { return truncateToInt(std::ceil(value)); }
/// Halves go to the even neighbour.
int roundToInt(std::floating_point auto value) { return truncateToInt(std::nearbyint(value)); }

namespace detail {
template <std::signed_integral T>
constexpr T limit(bool negative) {
  return negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}
} // namespace detail

template <std::signed_integral T>
constexpr T saturatingAdd(T a, std::type_identity_t<T> b) {
  T sum{};
  return __builtin_add_overflow(a, b, &sum) ? detail::limit<T>(b < 0) : sum;
}

template <std::signed_integral T>
constexpr T saturatingSubtract(T a, std::type_identity_t<T> b) {
  T difference{};
  return __builtin_sub_overflow(a, b, &difference) ? detail::limit<T>(b > 0) : difference;
}

template <std::signed_integral T>
constexpr T saturatingMultiply(T a, std::type_identity_t<T> b) {
  T product{};
  return __builtin_mul_overflow(a, b, &product) ? detail::limit<T>((a < 0) != (b < 0)) : product;
}

} // namespace brixo
