/*
 * Runs and draws layers of short-lived particles. `play`, `stop`, `clear` and `isPlaying` reach
 * the layers that `allBelow` finds from the node, while each layer updates itself: `onUpdate` ages
 * its particles, drops the expired ones and emits what is due. A particle's rolls are made once,
 * when it is emitted; `draw` then derives place, size and colour from its age and the settings, so
 * no position is carried from frame to frame.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/time/FrameClock.h"

namespace brixo {
namespace {

constexpr size_t mostParticles = 2000;
constexpr float fullTurn = 2 * pi;
constexpr float swaysPerSecond = 0.5f;
constexpr float prewarmStep = 1.f / 30;

/// Apart from the game's generator, so that changing an effect never changes a match.
Random& dice() {
  static Random random(1);
  return random;
}

int pickIndex(const auto& items) { return dice().range(0, static_cast<int>(items.size())); }

template <class T>
T sample(const std::vector<T>& curve, float share, T whenEmpty) {
  if (curve.empty()) return whenEmpty;
  // With three values, a share of 0.75 falls at 1.5, halfway between the second and the third. At
  // a share of 1 the upper neighbour is held to the last value.
  const float at = share * static_cast<float>(curve.size() - 1);
  const auto before = static_cast<size_t>(at);
  return lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], at - static_cast<float>(before));
}

} // namespace

REGISTER_COMPONENT(Particles);

Particles::Between Particles::Between::fromContent(const ContentReader& reader) {
  // A single number makes both bounds equal, so that the value is fixed.
  if (!reader.isArray()) return {reader.as<float>(), reader.as<float>()};
  const auto bounds = reader.as<Vec2>();
  return {bounds.x, bounds.y};
}

void Particles::play() {
  for (const auto& layer : node().allBelow<Particles>()) layer->startRun();
}

void Particles::stop() {
  // Only emission ends; what already flies lives out its time.
  for (const auto& layer : node().allBelow<Particles>()) layer->running_ = false;
}

void Particles::clear() {
  stop();
  for (const auto& layer : node().allBelow<Particles>()) layer->flying_.clear();
}

bool Particles::isPlaying() const {
  return std::ranges::any_of(node().allBelow<Particles>(),
                             [](const auto& layer) { return layer->running_ || layer->count() > 0; });
}

void Particles::onEnable() {
  if (playOnShow) startRun();
}

void Particles::onDisable() {
  running_ = false;
  flying_.clear();
}

// Nothing leaves before the next update: by then, whoever showed the effect has also put it in its place.
void Particles::startRun() {
  running_ = burstDue_ = true;
  // Time below zero is the delay still to run.
  runTime_ = -delay;
  owed_ = 0;
  warmUpDue_ = prewarm && flying_.empty();
}

void Particles::onUpdate() {
  if (std::exchange(warmUpDue_, false)) {
    // Small steps spread the particles over all ages; one long step would emit them together at
    // age 0. A delay of 0.5 and a longest life of 1 take about 45 steps.
    for (float left = delay + life.high; left > 0; left -= prewarmStep) advance(prewarmStep);
  }
  advance(unscaledTime ? unscaledFrameTime() : frameTime());
}

void Particles::advance(float seconds) {
  for (Particle& particle : flying_) particle.age += seconds;
  // Expired ones go before new ones come, which makes room under the limit and lets the new ones
  // start at age 0.
  std::erase_if(flying_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (running_) emitDue(seconds);
}

void Particles::emitDue(float seconds) {
  const float before = std::max(runTime_, 0.f);
  runTime_ += seconds;
  if (runTime_ < 0) return;
  if (std::exchange(burstDue_, false)) emit(burst);
  // Fractions are carried over: a rate of 25 over 0.1 seconds owes 2.5, so 2 leave now and 0.5
  // waits. Time within the delay, or past the end of a run that does not loop, earns nothing.
  owed_ += rate * ((loop ? runTime_ : std::min(runTime_, duration)) - before);
  emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
  if (runTime_ < duration) return;
  // A loop also makes the burst due again, for the next update.
  running_ = burstDue_ = loop;
  runTime_ = 0;
}

void Particles::emit(int count) {
  if (count <= 0) return;
  // Unattached particles start in world space and stay behind when the node moves on.
  const Affine emitter = attached ? Affine() : Affine::flattened(node().placement());
  const float scale = std::max(emitter.stretch().x, emitter.stretch().y);
  // What exceeds the limit is dropped, not emitted later.
  for (; count > 0 && flying_.size() < mostParticles; --count) {
    const Vec2 heading = Vec2::atAngle(roll(direction));
    const Vec2 inArea{roll({-area.x / 2, area.x / 2}), roll({-area.y / 2, area.y / 2})};
    // The radius pushes the start along the heading, so particles fly outwards from it. The least
    // life keeps the later division by it finite.
    flying_.push_back({.start = emitter.apply(inArea + heading * roll(radius)),
                       .velocity = emitter.applyToDirection(heading * roll(speed)),
                       .age = 0,
                       .life = std::max(roll(life), 1e-3f),
                       .size = roll(size),
                       .angle = roll(angle),
                       .spin = roll(spin),
                       .phase = roll({0, fullTurn}),
                       .scale = scale,
                       .picture = pickIndex(pictures),
                       .color = pickIndex(colors)});
  }
}

float Particles::roll(Between between) { return dice().range(between.low, between.high); }

Affine Particles::placementOf(const Particle& particle) const {
  // The integrals over the age of what drag leaves of a speed, and of that again.
  const float age = particle.age, kept = std::exp(-drag * age);
  // Without drag the formulas would divide by zero, so their limits stand in. At a drag of 2 and
  // an age of 1, a particle covers about 0.43 of its starting speed.
  const float travelled = drag > 0 ? (1 - kept) / drag : age;
  const float fallen = drag > 0 ? (age - travelled) / drag : age * age / 2;
  const Vec2 pull = gravity * particle.scale;
  Vec2 position = particle.start + particle.velocity * travelled + pull * fallen;
  position.x += sway * particle.scale * std::sin(particle.phase + age * swaysPerSecond * fullTurn);

  const Vec2 velocity = particle.velocity * kept + pull * travelled;
  const float heading = alongPath ? velocity.angle() : 0;
  const float width = particle.size * particle.scale * sample(sizeOverLife, age / particle.life, 1.f);
  // Squashes the height through 0 to its mirror image and back, like a coin that turns.
  const float facing = tumble != 0 ? std::cos(particle.phase + age * tumble * fullTurn) : 1;
  return Affine::placed(position, heading + particle.angle + particle.spin * age, {width, width * facing});
}

Color Particles::colorOf(const Particle& particle) const {
  const float share = particle.age / particle.life;
  Color color = sample(colorOverLife, share, Painter::untinted);
  if (!colors.empty()) color = color * colors[particle.color % colors.size()];
  color.a *= sample(alphaOverLife, share, 1.f);
  return color;
}

void Particles::draw(Painter& painter) {
  if (flying_.empty() || pictures.empty()) return;
  // The painter arrives in the node's space; the inverse leads back to the world, where these
  // particles were placed.
  if (!attached) painter.transform(Affine::flattened(node().placement()).inverse());
  if (glow) painter.glow(true);
  for (const Particle& particle : flying_) {
    const Picture& picture = pictures[particle.picture % pictures.size()];
    // Dividing by the picture's width makes it one unit wide, so that the placement's scale is its
    // final width.
    painter.drawPlaced(picture, placementOf(particle) * Affine::scaled(1 / picture.size().x), colorOf(particle));
  }
}

} // namespace brixo
