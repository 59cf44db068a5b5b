#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Fields.h"
#include "engine/render/Affine.h"
#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"

namespace brixo {

/// Small pictures that fly and fade: sparks, smoke, rain, confetti. `play`, `stop`, `clear` and `isPlaying` take in
/// the emitters below its node too, so that one effect can have several layers.
class Particles : public Drawable {
public:
  /// Each particle draws its own value from between the two. In content: a number or [low, high].
  struct Between {
    float low = 0, high = 0;

    static Between fromContent(const ContentReader& reader);
  };

  /// Each particle takes one of the pictures and one of the colours.
  std::vector<Picture> pictures;
  std::vector<Color> colors;
  bool glow = false;

  /// A run starts after `delay`, lets out `burst` at once, and then `rate` a second for `duration` seconds.
  float delay = 0;
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  bool playOnShow = true;
  /// Starts as if it had been running for a long time.
  bool prewarm = false;
  /// Particles move along with the node instead of staying behind in the world.
  bool attached = false;
  /// Runs on at time scale 0.
  bool unscaledTime = false;

  /// They start within this box, and this far out in their direction.
  Vec2 area;
  Between radius;
  /// Degrees, counter-clockwise from the right.
  Between direction{0, 360};
  Between speed{2, 4};
  Between life{1, 1};
  /// The width, in units.
  Between size{0.5f, 0.5f};
  /// Degrees, and degrees a second.
  Between angle, spin;
  /// Turns the picture's right side the way it flies.
  bool alongPath = false;

  /// Units a second squared, in the world's directions.
  Vec2 gravity;
  /// How quickly the air takes their speed, per second.
  float drag = 0;
  /// How far they swing from side to side.
  float sway = 0;
  /// Turns a second about their own axis, as of a falling leaf.
  float tumble = 0;

  /// Values spread evenly over a particle's life.
  std::vector<float> sizeOverLife, alphaOverLife{1, 1, 1, 0};
  std::vector<Color> colorOverLife;

  static constexpr auto fields() {
    return Drawable::fields() +
           Fields{FIELD(pictures),     FIELD(colors),        FIELD(glow),         FIELD(delay),      FIELD(burst),
                  FIELD(rate),         FIELD(duration),      FIELD(loop),         FIELD(playOnShow), FIELD(prewarm),
                  FIELD(attached),     FIELD(unscaledTime),  FIELD(area),         FIELD(radius),     FIELD(direction),
                  FIELD(speed),        FIELD(life),          FIELD(size),         FIELD(angle),      FIELD(spin),
                  FIELD(alongPath),    FIELD(gravity),       FIELD(drag),         FIELD(sway),       FIELD(tumble),
                  FIELD(sizeOverLife), FIELD(alphaOverLife), FIELD(colorOverLife)};
  }

  /// Starts a new run; what is in the air flies on.
  void play();
  /// Ends the run; what is in the air flies on.
  void stop();
  /// Ends the run and takes away what is in the air.
  void clear();
  /// Whether a run goes on or anything is still in the air.
  bool isPlaying() const;
  /// This emitter's particles in the air.
  size_t count() const { return flying_.size(); }

  void draw(Painter& painter) override;

protected:
  void onEnable() override;
  void onDisable() override;

private:
  /// Its flight is a function of its age, so that one that is not drawn costs next to nothing.
  struct Particle {
    Vec2 start, velocity;
    float age, life, size, angle, spin, phase;
    /// The emitter's scale when it left.
    float scale;
    int picture, color;
  };

  void onUpdate() override;
  void startRun();
  void advance(float seconds);
  void emitDue(float seconds);
  void emit(int count);
  static float roll(Between between);
  Affine placementOf(const Particle& particle) const;
  Color colorOf(const Particle& particle) const;

  std::vector<Particle> flying_;
  bool running_ = false;
  bool burstDue_ = false;
  bool warmUpDue_ = false;
  float runTime_ = 0;
  float owed_ = 0;
};

} // namespace brixo
