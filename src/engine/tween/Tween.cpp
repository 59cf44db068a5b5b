/*
 * Implements the handle to a tween and the ready-made tweens for nodes. Setters and controls go
 * through change(), which edits the shared TweenState in place and answers the handle again for
 * chaining. The node tweens pair a Channel with property(), either for the whole vector or for one
 * axis, while jump() builds its own writer for the arcs. Start values are read when a tween
 * begins, not when it is made.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Component.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace brixo {

Tween Tween::start(Owner target, float seconds, std::function<Writer()> begin) {
  return service<Tweens>().add(target, seconds, std::move(begin));
}

// Once the state is gone, as after the tween has ended and been removed, the edit is skipped. The
// same goes for a default-made handle, so late calls do nothing.
Tween Tween::change(auto&& edit) const {
  if (const auto state = state_.lock()) edit(*state);
  return *this;
}

Tween Tween::ease(Ease ease) const {
  return change([=](TweenState& state) { state.ease = ease; });
}

Tween Tween::delay(float seconds) const {
  return change([=](TweenState& state) { state.delay = seconds; });
}

// With BackAndForth an even number of legs ends on the start value: of 2 legs the last is number
// 1, which is odd and runs backwards.
Tween Tween::repeat(int legs, Repeat how) const {
  return change([=](TweenState& state) { state.legs = legs, state.repeat = how; });
}

Tween Tween::unscaled() const {
  return change([](TweenState& state) { state.unscaled = true; });
}

// The edit runs before this returns, so it can capture by reference and move the callback out. A
// second call replaces the first callback, as it does for onStep() and then().
Tween Tween::onBegin(Owner owner, std::function<void()> callback) const {
  return change([&](TweenState& state) { state.onBegin = {owner, std::move(callback)}; });
}

Tween Tween::onStep(Owner owner, std::function<void()> callback) const {
  return change([&](TweenState& state) { state.onStep = {owner, std::move(callback)}; });
}

Tween Tween::then(Owner owner, std::function<void()> callback) const {
  return change([&](TweenState& state) { state.onEnd = {owner, std::move(callback)}; });
}

bool Tween::isRunning() const {
  const auto state = state_.lock();
  return state && state->isRunning();
}

// The state stays listed until the next update removes it, but a later finish() finds it no longer
// running and does nothing.
void Tween::stop() const {
  change([](TweenState& state) { state.stopped = true; });
}

void Tween::finish() const {
  change([](TweenState& state) { state.finish(); });
}

namespace tween {
namespace {

/// One of a node's three-part values.
struct Channel {
  Vec3 (Node::*read)() const;
  void (Node::*write)(Vec3);
};

constexpr Channel worldPosition{&Node::position, &Node::setPosition};
constexpr Channel localPosition{&Node::localPosition, &Node::setLocalPosition};
constexpr Channel localScale{&Node::localScale, &Node::setLocalScale};
constexpr Channel localRotation{&Node::localRotation, &Node::setLocalRotation};

Tween whole(Node& node, Channel channel, Vec3 to, float seconds) {
  // The bound pointer to the node does not keep it alive. It is used only while the tween runs,
  // and the node is its target.
  return property(node, std::bind_front(channel.read, &node), std::bind_front(channel.write, &node), to, seconds);
}

Tween oneAxis(Node& node, Channel channel, float Vec3::*axis, float to, float seconds) {
  const auto read = [&node, channel, axis] { return (node.*channel.read)().*axis; };
  const auto write = [&node, channel, axis](float value) {
    // Read afresh at each step, so the other two axes keep what anything else has written
    // meanwhile; that lets moveX() and moveY() run on one node together.
    Vec3 all = (node.*channel.read)();
    all.*axis = value;
    (node.*channel.write)(all);
  };
  return property(node, read, write, to, seconds);
}

} // namespace

void stopAll(Owner target) {
  for (const Tween& tween : service<Tweens>().of(target)) tween.stop();
}

void finishAll(Owner target) {
  // of() answers a separate list of handles, so a callback that starts a tween from within
  // finish() does not disturb this loop.
  for (const Tween& tween : service<Tweens>().of(target)) tween.finish();
}

Tween move(Ref<Node> node, Vec3 to, float seconds) { return whole(*node, worldPosition, to, seconds); }
Tween moveX(Ref<Node> node, float to, float seconds) { return oneAxis(*node, worldPosition, &Vec3::x, to, seconds); }
Tween moveY(Ref<Node> node, float to, float seconds) { return oneAxis(*node, worldPosition, &Vec3::y, to, seconds); }
Tween moveLocal(Ref<Node> node, Vec3 to, float seconds) { return whole(*node, localPosition, to, seconds); }
Tween moveLocalX(Ref<Node> node, float to, float seconds) {
  return oneAxis(*node, localPosition, &Vec3::x, to, seconds);
}
Tween moveLocalY(Ref<Node> node, float to, float seconds) {
  return oneAxis(*node, localPosition, &Vec3::y, to, seconds);
}
Tween scale(Ref<Node> node, Vec3 to, float seconds) { return whole(*node, localScale, to, seconds); }
Tween scale(Ref<Node> node, float to, float seconds) { return scale(node, Vec3::all(to), seconds); }
Tween scaleX(Ref<Node> node, float to, float seconds) { return oneAxis(*node, localScale, &Vec3::x, to, seconds); }
Tween scaleY(Ref<Node> node, float to, float seconds) { return oneAxis(*node, localScale, &Vec3::y, to, seconds); }
Tween rotate(Ref<Node> node, Vec3 degrees, float seconds) { return whole(*node, localRotation, degrees, seconds); }

Tween jump(Ref<Node> node, Vec3 to, float height, int hops, float seconds) {
  const auto begin = [=]() -> Tween::Writer {
    return [=, from = node->position()](float share) {
      // The share within the current hop. With 2 hops, a share of 0.25 gives 0.5, the top of the
      // first arc, where 4 * 0.5 * 0.5 = 1 times the height is added.
      const float hop = std::fmod(share * static_cast<float>(hops), 1.f);
      node->setPosition(share == 1 ? to : mix(from, to, share) + Vec3{0, 4 * height * hop * (1 - hop)});
    };
  };
  // Replaces the default ease-out, which would make the first hops quicker than the last.
  return Tween::start(*node, seconds, begin).ease(Ease::Linear);
}

} // namespace tween
} // namespace brixo
