#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brixo {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float toRadians(float degrees) { return degrees * (pi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / pi); }
constexpr float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

struct Vec2 {
  float x = 0, y = 0;

  /// The unit vector at an angle counter-clockwise from the x axis.
  static Vec2 atAngle(float degrees) { return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))}; }

  constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
  constexpr float squaredLength() const { return dot(*this); }
  float length() const { return std::sqrt(squaredLength()); }
  /// Zero for a vector too short to have a direction.
  Vec2 normalized() const {
    const float size = length();
    return size > 1e-5f ? *this / size : Vec2{};
  }
  /// Degrees counter-clockwise from the x axis.
  float angle() const { return toDegrees(std::atan2(y, x)); }
  Vec2 rotated(float degrees) const {
    const Vec2 turn = atAngle(degrees);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
  }

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float k) { return *this = *this * k; }
  constexpr Vec2& operator/=(float k) { return *this = *this / k; }
};

/// A Vec2 widens to one with z 0; `xy` is the way back.
struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  constexpr Vec3(Vec2 flat, float z = 0) : x(flat.x), y(flat.y), z(z) {}
  static constexpr Vec3 all(float value) { return {value, value, value}; }

  constexpr Vec2 xy() const { return {x, y}; }
  constexpr float dot(Vec3 other) const { return x * other.x + y * other.y + z * other.z; }
  constexpr Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  constexpr float squaredLength() const { return dot(*this); }
  float length() const { return std::sqrt(squaredLength()); }
  /// Zero for a vector too short to have a direction.
  Vec3 normalized() const {
    const float size = length();
    return size > 1e-5f ? *this / size : Vec3{};
  }

  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  friend constexpr Vec3 operator*(float k, Vec3 a) { return a * k; }
  friend constexpr Vec3 operator/(Vec3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
  constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
  constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
  constexpr Vec3& operator*=(float k) { return *this = *this * k; }
};

/// An upright rectangle, from its bottom left corner. Its edges belong to it.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static constexpr Rect around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  static constexpr Rect between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {right(), top()}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }

  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  constexpr bool overlaps(const Rect& o) const {
    return x <= o.right() && o.x <= right() && y <= o.top() && o.y <= top();
  }
  constexpr Vec2 nearestPoint(Vec2 p) const {
    return {std::min(std::max(p.x, x), right()), std::min(std::max(p.y, y), top())};
  }
  constexpr Rect moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
  /// With a margin on every side; a negative one shrinks it.
  constexpr Rect grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
  /// The smallest rectangle around both.
  constexpr Rect joined(const Rect& o) const {
    return between({std::min(x, o.x), std::min(y, o.y)}, {std::max(right(), o.right()), std::max(top(), o.top())});
  }
  /// What both cover; without area when they do not overlap.
  constexpr Rect intersection(const Rect& o) const { return between(nearestPoint(o.min()), nearestPoint(o.max())); }

  constexpr bool operator==(const Rect&) const = default;
};

inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

/// `from` at 0 and `to` at 1, and on beyond them.
template <class T>
constexpr T mix(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}

/// Like mix, but it stays between the two.
template <class T>
constexpr T lerp(const T& from, const T& to, float share) {
  return mix(from, to, clamp01(share));
}

/// Where `value` lies between the two, from 0 to 1.
constexpr float shareBetween(float from, float to, float value) {
  return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// One step of at most `step`, which lands exactly on `to`.
inline float moveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(1.f, to - from) * step;
}

template <class Vector>
requires requires(Vector v) { v.length(); }
Vector moveTowards(Vector from, Vector to, float step) {
  const float gap = (to - from).length();
  return gap <= step || gap == 0 ? to : from + (to - from) / gap * step;
}

/// One step of a critically damped spring that reaches `to` in about `smoothTime`. The caller keeps `velocity`.
template <class T>
T smoothDamp(T from, T to, T& velocity, float smoothTime, float seconds) {
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * seconds);
  const T offset = from - to;
  const T push = (velocity + offset * stiffness) * seconds;
  velocity = (velocity - push * stiffness) * decay;
  return to + (offset + push) * decay;
}

} // namespace brixo
