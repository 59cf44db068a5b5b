#pragma once

#include <string>
#include <string_view>

#include "base/Fields.h"
#include "engine/animation/Rig.h"
#include "engine/animation/TrackPlayer.h"
#include "engine/scene/Roster.h"

namespace brixo {

/// The second base of a component that plays a rig's clips. They play on numbered tracks, higher ones over lower
/// ones, and stand still while the component is hidden or disabled.
class Performer {
public:
  /// Set in content or before anything plays.
  SharedRig rig;
  /// Loops on track 0 from the start, unless something plays by then.
  std::string clip;
  /// Multiplies the time of all tracks.
  float speed = 1;
  /// Goes on at time scale 0.
  bool unscaledTime = false;

  /// A clip's event, by name, and the track on which it played. It is raised whether or not anything is drawn.
  TrackPlayer::Events onEvent;

  static constexpr auto fields() { return Fields{FIELD(rig), FIELD(clip), FIELD(speed), FIELD(unscaledTime)}; }

  /// Replaces the track's clip and queue, and with them their later events. A clip that does not loop holds its last
  /// pose. Answers the clip's length; throws if the rig has no such clip.
  float play(int track, std::string_view clipName, const Playback& playback = {});
  /// Plays it after what the track has; on an empty track, at once.
  float queue(int track, std::string_view clipName, const Playback& playback = {});
  /// Empties the track over `mix` seconds.
  void fadeOut(int track, float mix = 0);
  /// The same, `delay` seconds into the track's last clip; 0 waits for its end.
  void queueFadeOut(int track, float mix = 0, float delay = 0);
  void clearTrack(int track);
  void clearTracks();

  /// Null for an empty track.
  const Clip* clipOn(int track) const { return tracks_.clipOn(track); }
  /// The length of the track's clip, whatever the speed; 0 for an empty track.
  float lengthOn(int track) const { return clipOn(track) ? clipOn(track)->length : 0; }

  /// The engine calls this once a frame.
  void advance();

protected:
  ~Performer() = default;

  void joinStage();
  void leaveStage();
  /// Throws if `clip` names none of the rig's.
  void checkClip() const;
  /// Worked out on each call, and valid until the next one of any performer.
  const Pose& pose() const;

  /// How far ahead a loop without events is posed.
  virtual float loopPhase() const { return 0; }
  virtual void onPoseChanged() {}

private:
  Playback staggered(const Clip& played, Playback playback) const;

  TrackPlayer tracks_;
  Roster<Performer>::Seat seat_ = 0;
};

} // namespace brixo
