/*
 * Keeps a clock for each track's clip, hands over to queued clips and collects the events that the
 * clock passes. Advancing changes this state and posing only reads it, so a pose can be asked for
 * at any rate. Events wait in a list until the tracks have moved; a count of replacements per
 * track then drops those whose clip an earlier subscriber has replaced or cleared.
 */
#include "engine/animation/TrackPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Log.h"

namespace brixo {
namespace {

constexpr int trackLimit = 16;

} // namespace

void TrackPlayer::Entry::apply(Pose& pose) const {
  if (!clip) return;
  // The phase is added before wrapping: with length 2, time 3.5 and phase 0.5, the loop is posed
  // at 4.5 - 4 = 0.5.
  const double shown = playback.loop ? std::fmod(time + playback.phase * clip->length, clip->length) : time;
  clip->apply(static_cast<float>(shown), pose);
}

double TrackPlayer::Entry::nextEnd() const {
  if (!clip) return playback.mix;
  // A loop ends with the lap under way: with length 2 and time 3 that is 4, but at exactly 4 it is
  // 6.
  return playback.loop ? (std::floor(time / clip->length) + 1) * clip->length : clip->length;
}

// With a mix of 0 the comparison fails, so nothing is divided by 0.
float TrackPlayer::Track::weight() const { return mixed < current->playback.mix ? mixed / current->playback.mix : 1; }

void TrackPlayer::Track::start(const Entry& entry) {
  // In the middle of a cross-fade, the next one leaves from whichever clip shows more.
  if (!current) {
    // With no clip to fade from, the new one blends in over what the lower tracks have posed.
    fading = {};
  } else if (weight() >= 0.5f) {
    fading = *current;
  }
  current = entry;
  mixed = 0;
}

void TrackPlayer::Track::planHandOver() {
  if (queued.empty()) return;
  float delay = queued.front().playback.delay;
  handOver = delay > 0 ? delay : current->nextEnd();
}

TrackPlayer::Track& TrackPlayer::trackAt(int index) {
  if (index < 0 || index >= trackLimit) throw std::out_of_range(fmt::format("There is no animation track {}", index));
  // Growing may move the tracks, so a reference from an earlier call must not be kept across this
  // one.
  if (index >= std::ssize(tracks_)) tracks_.resize(index + 1);
  return tracks_[index];
}

void TrackPlayer::play(int index, const Clip* clip, const Playback& playback) {
  Track& track = trackAt(index);
  ++track.replaced;
  track.queued.clear();
  track.start({clip, playback});
}

void TrackPlayer::queue(int index, const Clip* clip, const Playback& playback) {
  Track& track = trackAt(index);
  if (!track.current) return track.start({clip, playback});
  track.queued.push_back({clip, playback});
  // Only the front of the queue has a planned time; the others are planned when they get there.
  if (track.queued.size() == 1) track.planHandOver();
}

void TrackPlayer::clear(int index) {
  Track& track = trackAt(index);
  ++track.replaced;
  track.queued.clear();
  track.current.reset();
}

void TrackPlayer::clear() {
  for (int index = 0; index < std::ssize(tracks_); ++index) clear(index);
}

const Clip* TrackPlayer::clipOn(int index) const {
  if (index < 0 || index >= std::ssize(tracks_) || !tracks_[index].current) return nullptr;
  return tracks_[index].current->clip;
}

void TrackPlayer::advance(float seconds, const Events& events) {
  // Subscribers may change any track, so all tracks move before the first event is raised.
  std::vector<DueEvent> due;
  for (int index = 0; index < std::ssize(tracks_); ++index) {
    if (tracks_[index].current) advanceTrack(index, seconds, due);
  }
  for (const DueEvent& event : due) {
    if (tracks_[event.track].replaced == event.replaced) runGuarded([&] { events.raise(*event.name, event.track); });
  }
}

void TrackPlayer::advanceTrack(int index, double seconds, std::vector<DueEvent>& due) {
  Track& track = tracks_[index];
  while (!track.queued.empty()) {
    const Entry& entry = *track.current;
    double end = std::max(track.handOver, entry.time);
    // With a hand-over at 2, time 1.5, speed 2 and 0.4 seconds to go, the wait is 0.25 and the
    // next clip gets the other 0.15.
    double wait = end > entry.time ? (end - entry.time) / entry.playback.speed : 0;
    if (wait > seconds) break;
    runTo(index, end, wait, due);
    seconds -= wait;
    track.start(track.queued.front());
    track.queued.erase(track.queued.begin());
    track.planHandOver();
  }
  runTo(index, track.current->time + seconds * track.current->playback.speed, seconds, due);
  // A faded-out entry without a clip is dropped, so that the next clip queued starts at once.
  if (!track.current->clip && track.queued.empty() && track.weight() >= 1) track.current.reset();
}

void TrackPlayer::runTo(int index, double time, double seconds, std::vector<DueEvent>& due) {
  Track& track = tracks_[index];
  Entry& entry = *track.current;
  entry.time = time;
  track.mixed += static_cast<float>(seconds);
  track.fading.time += seconds * track.fading.playback.speed;
  if (!entry.clip || entry.clip->events.empty()) return;

  const std::vector<ClipEvent>& events = entry.clip->events;
  // The count runs on through the laps: with 3 events and 7 raised, the next is event 1 of lap 2.
  // The loop stops at the first event not yet due, so it relies on rising shares.
  for (; entry.playback.loop || entry.eventsRaised < events.size(); ++entry.eventsRaised) {
    const ClipEvent& event = events[entry.eventsRaised % events.size()];
    const size_t lap = entry.eventsRaised / events.size();
    if ((static_cast<double>(lap) + event.share) * entry.clip->length > time) break;
    due.push_back({&event.name, index, track.replaced});
  }
}

void TrackPlayer::apply(Pose& pose) const {
  static thread_local Pose faded;
  for (const Track& track : tracks_) {
    if (!track.current) continue;
    float weight = track.weight();
    if (weight < 1) {
      // Both clips are laid over the same lower tracks before they are blended.
      faded = pose;
      track.fading.apply(faded);
    }
    track.current->apply(pose);
    if (weight < 1) pose.blendTowards(faded, 1 - weight);
  }
}

} // namespace brixo
