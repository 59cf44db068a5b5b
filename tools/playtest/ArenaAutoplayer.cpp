#include <algorithm>

#include "game/arena/level/LevelObject.h"
#include "game/arena/team/TeamRules.h"
#include "playtest/ArenaPlayer.h"

namespace brixo::playtest {
namespace {

using namespace ZAV;

/// Something worth running to, and how much it is worth for each unit of the way.
struct Goal {
  Vec2 point;
  float appeal = 0;
};

/// Gathers, hunts what is weaker and keeps away from what is not.
class ArenaAutoplayer : public ArenaPlayer {
public:
  static std::unique_ptr<Autoplayer> ifOnScreen(Session&, Skill skill) {
    return skill == Skill::Competent && isOnScreen() ? std::make_unique<ArenaAutoplayer>() : nullptr;
  }

private:
  void act(Session& session) override {
    if (me_.isActive && level_.currentLevel) heading_ = steer(chooseGoal().point);
    lean(session, heading_);
  }

  bool isThreat(const Controller& team) const {
    return &team != &me_ && team.isActive && team.totalPower >= me_.totalPower;
  }

  /// From the middle of one team to the middle of the other, at the moment when they would fight.
  float reach(const Controller& team) const { return (me_.interactRange + team.interactRange) / 1.5f; }

  /// From 1 for a point far from all threats down to 0 for one beside a threat.
  float safety(Vec2 point) const {
    float least = 1;
    for (const auto& team : level_.allPlayer) {
      if (isThreat(*team))
        least = std::min(least, shareBetween(2, 14, distance(point, team->position()) - reach(*team)));
    }
    return least;
  }

  Goal chooseGoal() const {
    Goal best{level_.currentLevel->mapBound().centre()};
    const auto consider = [&](Vec2 point, float worth) {
      const Vec2 way = point - me_.position();
      const float appeal = worth / (way.length() + 4) * (1 + 0.15f * way.normalized().dot(heading_));
      const Goal goal{point, appeal * safety(point)};
      if (goal.appeal > best.appeal) best = goal;
    };
    for (const auto& point : level_.currentLevel->characterPoints) {
      int worth = 0;
      for (const auto& unit : point->listCharacter) worth += unit->powerPoint;
      if (worth > 0) consider(point->node().position().xy(), static_cast<float>(worth));
    }
    for (const auto& team : level_.allPlayer) {
      if (team == &me_ || !team->isActive || team->totalPower * 1.1 + 1 >= me_.totalPower) continue;
      consider(meetingPoint(*team), static_cast<float>(team->totalPower + me_.totalPower) / 4);
    }
    return best;
  }

  /// A little ahead of the prey, to cut it off.
  Vec2 meetingPoint(const Controller& prey) const {
    const float gap = distance(prey.position(), me_.position()) - reach(prey);
    return me_.mapBound.nearestPoint(prey.contactBound.centre() + prey.direction * std::clamp(gap * 0.7f, 0.f, 10.f));
  }

  /// How close a second's run that way comes to the threats, if they keep their course or turn on us.
  float risk(Vec2 heading) const {
    float sum = 0;
    for (const auto& team : level_.allPlayer) {
      if (!isThreat(*team) || distance(team->position(), me_.position()) > 30) continue;
      for (const float time : {0.25f, 0.6f, 1.f}) {
        const Vec2 ours =
            me_.mapBound.grown(-me_.interactRange).nearestPoint(me_.position() + heading * me_.speed * time);
        const Vec2 theirs = team->position() + team->direction * team->speed * time * 0.7f;
        const float closeness = shareBetween(7, 0, distance(ours, theirs) - reach(*team));
        sum += closeness * closeness;
      }
    }
    return sum;
  }

  Vec2 steer(Vec2 goal) const {
    const Vec2 straight = (goal - me_.contactBound.centre()).normalized();
    Vec2 best = straight;
    float bestScore = -1e9f;
    for (float turn = 0; turn < 360; turn += 15) {
      const Vec2 heading = Vec2::atAngle(straight.angle() + turn);
      const Vec2 free = clampAtEdges(heading, me_.contactBound, me_.mapBound.grown(-0.5f));
      const float score = free.dot(straight) + 0.1f * heading.dot(heading_) - 3 * risk(heading);
      if (score <= bestScore) continue;
      bestScore = score;
      best = heading;
    }
    return best;
  }

  Vec2 heading_;
};

const bool registered = Autoplayer::add(&ArenaAutoplayer::ifOnScreen);

} // namespace
} // namespace brixo::playtest
