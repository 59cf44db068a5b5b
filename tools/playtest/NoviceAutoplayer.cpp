#include <deque>
#include <limits>

#include "game/arena/CameraController.h"
#include "game/arena/level/LevelObject.h"
#include "game/arena/team/TeamRules.h"
#include "game/arena/unit/Character.h"
#include "playtest/ArenaPlayer.h"

namespace brixo::playtest {
namespace {

using namespace ZAV;

/// Someone in their first matches. It runs at whatever is nearest on screen that it can take, notices a stronger team
/// only once it is close and then runs away from what it has noticed, acts on what it saw a moment ago, never reckons
/// where anything is going, and every few seconds, unless it is running, forgets to steer.
class NoviceAutoplayer : public ArenaPlayer {
public:
  static std::unique_ptr<Autoplayer> ifOnScreen(Session& session, Skill skill) {
    return skill == Skill::Novice && isOnScreen() ? std::make_unique<NoviceAutoplayer>(session) : nullptr;
  }

  explicit NoviceAutoplayer(Session& session) : random_(session.random()) { planSteering(session.time()); }

private:
  /// From seeing something to the thumb moving.
  static constexpr double reactionTime = 0.3;
  /// How near, beyond the reach of its fight, a stronger team must come to be noticed.
  static constexpr float noticeGap = 6;

  struct Intent {
    double due;
    Vec2 heading;
    /// Away from a team that it has seen is stronger.
    bool isFlight = false;
  };

  void act(Session& session) override {
    const double now = session.time();
    intents_.push_back(me_.isActive && level_.currentLevel ? want(now) : Intent{now + reactionTime});
    while (!intents_.empty() && intents_.front().due <= now) {
      current_ = intents_.front();
      intents_.pop_front();
    }
    // Running from a team is no moment to rest the thumb, and a team seen while resting brings it back.
    if (now >= pauseEnds_ || current_.isFlight) planSteering(now);
    if (now >= steeringEnds_) return letGo(session);
    lean(session, current_.heading);
  }

  /// So many seconds of steering, then a moment with the thumb off the screen.
  void planSteering(double now) {
    steeringEnds_ = now + random_.range(3.f, 9.f);
    pauseEnds_ = steeringEnds_ + random_.range(0.5f, 1.5f);
  }

  Intent want(double now) const {
    const double due = now + reactionTime;
    if (const auto away = awayFromThreats()) return {due, along(*away), true};
    if (const auto goal = nearestPrey()) return {due, along(*goal - me_.contactBound.centre())};
    const Vec2 heading = current_.heading;
    return {due, along(heading.length() > 0 ? heading : level_.currentLevel->mapBound().centre() - me_.position())};
  }

  float gap(const Controller& team) const {
    return distance(team.contactBound.centre(), me_.contactBound.centre()) -
           (me_.interactRange + team.interactRange) / 1.5f;
  }

  /// Away from every stronger team that has come close, and the more so from the nearer; none when there is none.
  std::optional<Vec2> awayFromThreats() const {
    std::optional<Vec2> away;
    for (const auto& team : level_.allPlayer) {
      if (team == &me_ || !team->isActive || team->totalPower < me_.totalPower || gap(*team) > noticeGap) continue;
      const Vec2 from = (me_.position() - team->position()).normalized() * (noticeGap + 1 - std::max(gap(*team), 0.f));
      away = away.value_or(Vec2{}) + from;
    }
    return away;
  }

  /// Where the nearest grey unit or weaker team on screen stands now.
  std::optional<Vec2> nearestPrey() const {
    const CameraController& camera = *CameraController::Instance();
    const Vec2 here = me_.contactBound.centre();
    std::optional<Vec2> best;
    float bestDistance = std::numeric_limits<float>::max();
    const auto consider = [&](Vec2 point) {
      if (!camera.CheckVisibleOnCamera(point) || distance(point, here) >= bestDistance) return;
      bestDistance = distance(point, here);
      best = point;
    };
    for (const auto& unit : scene().top().allBelow<Character>()) {
      if (!unit->hasTeam && !unit->isDisable) consider(unit->node().position().xy());
    }
    for (const auto& team : level_.allPlayer) {
      if (team != &me_ && team->isActive && team->totalPower < me_.totalPower) consider(team->contactBound.centre());
    }
    return best;
  }

  /// That way, or along the wall it would run into.
  Vec2 along(Vec2 wish) const {
    const Vec2 heading = wish.normalized();
    const Vec2 free = clampAtEdges(heading, me_.contactBound, me_.mapBound.grown(-0.5f));
    if (free.length() > 0.3f) return free.normalized();
    const Vec2 side{-heading.y, heading.x};
    const Vec2 inwards = level_.currentLevel->mapBound().centre() - me_.position();
    return side.dot(inwards) >= 0 ? side : -side;
  }

  Random& random_;
  std::deque<Intent> intents_;
  Intent current_{0};
  double steeringEnds_ = 0, pauseEnds_ = 0;
};

const bool registered = Autoplayer::add(&NoviceAutoplayer::ifOnScreen);

} // namespace
} // namespace brixo::playtest
