/*
 * Connects a component to the tracks that play its clips. play and queue look the clip up in the
 * rig and hand it to the tracks, and advance moves them on by the frame's time. These three report
 * a changed pose at once, while fading and clearing leave that to the next advance.
 */
#include "engine/animation/Performer.h"

#include "engine/animation/Stage.h"
#include "engine/time/FrameClock.h"

namespace brixo {

float Performer::play(int track, std::string_view clipName, const Playback& playback) {
  const Clip& played = rig->clip(clipName);
  tracks_.play(track, &played, staggered(played, playback));
  onPoseChanged();
  return played.length;
}

float Performer::queue(int track, std::string_view clipName, const Playback& playback) {
  const Clip& played = rig->clip(clipName);
  tracks_.queue(track, &played, staggered(played, playback));
  onPoseChanged();
  return played.length;
}

// A null clip stands for an empty track, which is mixed in like any other.
void Performer::fadeOut(int track, float mix) { tracks_.play(track, nullptr, {.mix = mix}); }

void Performer::queueFadeOut(int track, float mix, float delay) {
  tracks_.queue(track, nullptr, {.mix = mix, .delay = delay});
}

void Performer::clearTrack(int track) { tracks_.clear(track); }

void Performer::clearTracks() { tracks_.clear(); }

void Performer::advance() {
  tracks_.advance((unscaledTime ? unscaledFrameTime() : frameTime()) * speed, onEvent);
  onPoseChanged();
}

void Performer::joinStage() {
  // Must be read before joining, which is handed the seat itself.
  const bool isFirstTime = seat_ == 0;
  service<Stage>().performers.join(seat_, *this);
  if (isFirstTime && !clip.empty() && tracks_.isUnused()) play(0, clip, {.loop = true});
}

void Performer::leaveStage() { service<Stage>().performers.leave(seat_); }

void Performer::checkClip() const {
  if (!clip.empty()) rig->clip(clip);
}

const Pose& Performer::pose() const {
  static Pose shared;
  // Without this reset the pose would still hold what another performer's clips wrote into it.
  shared.rest(rig->bones.size(), rig->partsAtRest);
  tracks_.apply(shared);
  return shared;
}

Playback Performer::staggered(const Clip& played, Playback playback) const {
  if (played.events.empty()) playback.phase += loopPhase();
  return playback;
}

} // namespace brixo
