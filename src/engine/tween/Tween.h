#pragma once

#include <functional>
#include <memory>

#include "base/Vector.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

namespace brixo {

struct TweenState;

/// A handle to a value on its way; dropping it stops nothing. A tween runs on game time from the frame in which it
/// was made, goes on while its target is hidden and dies with it.
///
///     tween::scale(panel, 1, 0.3f).ease(Ease::BackOut).delay(0.1f).then(this, [this] { opened(); });
class Tween {
public:
  enum class Repeat { FromStart, BackAndForth };
  static constexpr int forever = -1;

  /// Writes the value for an eased share of the way.
  using Writer = std::function<void(float share)>;

  Tween() = default;
  /// `begin` runs when the delay ends: it reads the start value and answers the writer.
  static Tween start(Owner target, float seconds, std::function<Writer()> begin);

  /// Quadratic ease-out unless this is called.
  Tween ease(Ease ease) const;
  Tween delay(float seconds) const;
  /// `legs` counts each way as one.
  Tween repeat(int legs, Repeat how) const;
  /// Runs at time scale 0 too.
  Tween unscaled() const;
  // Each of these is skipped when it is empty or its owner is gone.
  Tween onBegin(Owner owner, std::function<void()> callback) const;
  Tween onStep(Owner owner, std::function<void()> callback) const;
  Tween then(Owner owner, std::function<void()> callback) const;

  bool isRunning() const;
  /// Leaves the value where it is, and calls nothing.
  void stop() const;
  /// Jumps to the end value and calls `then`. An endless one just stops.
  void finish() const;

private:
  friend class Tweens;

  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
  Tween change(auto&& edit) const;

  std::weak_ptr<TweenState> state_;
};

namespace tween {

/// Stop or finish every tween of that node or component (not those of a node's components).
void stopAll(Owner target);
void finishAll(Owner target);

/// Any value with a reader and a writer.
template <class Value>
Tween property(Owner target, auto read, auto write, Value to, float seconds) {
  return Tween::start(target, seconds, [=]() -> Tween::Writer {
    return [=, from = Value(read())](float share) { write(share == 1 ? to : mix(from, to, share)); };
  });
}

/// Hands the values between two known ends to `write`.
template <class Value>
Tween value(Owner target, Value from, std::type_identity_t<Value> to, float seconds, auto write) {
  return property(
      target, [from] { return from; }, write, to, seconds);
}

/// A member of the target: `tween::member(camera, camera->size, 12, 0.5f)`.
template <class Value>
Tween member(Owner target, Value& member, std::type_identity_t<Value> to, float seconds) {
  return property(
      target, [&member] { return member; }, [&member](Value next) { member = next; }, to, seconds);
}

// Those that name an axis leave the other two alone.
Tween move(Ref<Node> node, Vec3 to, float seconds);
Tween moveX(Ref<Node> node, float to, float seconds);
Tween moveY(Ref<Node> node, float to, float seconds);
Tween moveLocal(Ref<Node> node, Vec3 to, float seconds);
Tween moveLocalX(Ref<Node> node, float to, float seconds);
Tween moveLocalY(Ref<Node> node, float to, float seconds);
Tween scale(Ref<Node> node, Vec3 to, float seconds);
Tween scale(Ref<Node> node, float to, float seconds);
Tween scaleX(Ref<Node> node, float to, float seconds);
Tween scaleY(Ref<Node> node, float to, float seconds);
/// The local rotation, through the angles as they are written: from 0 to 360 is a whole turn.
Tween rotate(Ref<Node> node, Vec3 degrees, float seconds);
/// Moves evenly to a point of the world, in `hops` arcs of the given height.
Tween jump(Ref<Node> node, Vec3 to, float height, int hops, float seconds);

} // namespace tween
} // namespace brixo
