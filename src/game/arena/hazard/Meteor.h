#pragma once

#include "engine/audio/Sound.h"
#include "engine/physics/Area.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"

namespace brixo::ZAV {

/// A landing spot, and the rock that falls on it. Its storm gives it its steps.
class Meteor : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(meteor),       FIELD(explosionFx), FIELD(warning),
                  FIELD(selfCollider), FIELD(fallSFX),     FIELD(explosionSFX)};
  }

  void Initialize();
  /// It sets out after that long.
  void Active(float delay);
  void Deactive();
  void step();

private:
  enum class State { Waiting, Falling, Exploded };

  void launch();
  void fall();
  void explode();

  /// The rock.
  Ref<Node> meteor;
  Ref<Particles> explosionFx;
  Ref<Sprite> warning;
  Ref<Area> selfCollider;
  Sound fallSFX, explosionSFX;

  bool isActive = false;
  State state = State::Waiting;
  float timeDelay = 0, speed = 0;
  /// Since the fall began.
  float t = 0;
  Subscription contact;
};

} // namespace brixo::ZAV
