#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/animation/Clip.h"

namespace brixo {

/// How a clip is put on a track.
struct Playback {
  bool loop = false;
  float mix = 0;   ///< Seconds of cross-fade from what the track showed before.
  float speed = 1; ///< Multiplies the figure's own speed.
  float delay = 0; ///< When queued: seconds into the entry before it; 0 waits for that one's end.
  float phase = 0; ///< A loop is posed this share of its length ahead. Its events do not move.
};

/// Plays clips on numbered tracks, higher ones over lower ones. It keeps time and raises events; it poses when asked.
class TrackPlayer {
public:
  /// A clip's event, by name, and the track on which it played.
  using Events = Event<const std::string&, int>;

  /// Replaces the track's clip and queue. With no clip the track fades out over the mix.
  void play(int track, const Clip* clip, const Playback& playback);
  /// Adds to the track's queue; on an empty track the clip starts at once.
  void queue(int track, const Clip* clip, const Playback& playback);
  void clear(int track);
  void clear();

  const Clip* clipOn(int track) const;
  /// Nothing has been asked of any track yet.
  bool isUnused() const { return tracks_.empty(); }
  void advance(float seconds, const Events& events);
  /// Lays all tracks over a pose that is at rest.
  void apply(Pose& pose) const;

private:
  struct Entry {
    const Clip* clip = nullptr;
    Playback playback;
    double time = 0;
    size_t eventsRaised = 0;

    void apply(Pose& pose) const;
    double nextEnd() const;
  };

  struct Track {
    std::optional<Entry> current;
    Entry fading;
    float mixed = 0;
    std::vector<Entry> queued;
    double handOver = 0;   ///< The time of the current entry at which the first queued one starts.
    unsigned replaced = 0; ///< Tells events that were due before a replacement from those after it.

    float weight() const;
    void start(const Entry& entry);
    void planHandOver();
  };

  struct DueEvent {
    const std::string* name;
    int track;
    unsigned replaced;
  };

  Track& trackAt(int index);
  void advanceTrack(int index, double seconds, std::vector<DueEvent>& due);
  void runTo(int index, double time, double seconds, std::vector<DueEvent>& due);

  std::vector<Track> tracks_;
};

} // namespace brixo
