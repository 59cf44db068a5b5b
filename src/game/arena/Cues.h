#pragma once

#include <initializer_list>

#include "engine/render/Particles.h"
#include "game/common/Singleton.h"

namespace brixo::ZAV {

/// The bursts that show what happens to a team. One emitter of each kind serves the whole map.
class Cues : public Singleton<Cues> {
public:
  Ref<Particles> gather, merge, clash, hurt;

  static constexpr auto fields() { return Fields{FIELD(gather), FIELD(merge), FIELD(clash), FIELD(hurt)}; }

  /// Around something of that radius, if the camera sees it: `Cues::play(&Cues::clash, centre, range)`.
  static void play(Ref<Particles> Cues::*cue, Vec2 position, float radius);
};

/// One of several takes of a sound, if the camera sees where it happens.
void playOneOf(std::initializer_list<std::string_view> takes, Node& where, float volume = 1, float delay = 0);

/// A team's colour, lightened for lettering with a dark outline.
constexpr Color legible(Color team) { return mix(team, palette::white, 0.35f); }

} // namespace brixo::ZAV
