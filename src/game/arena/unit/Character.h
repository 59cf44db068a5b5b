#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Area.h"
#include "engine/render/Particles.h"
#include "engine/render/WorldLabel.h"
#include "engine/tween/Tween.h"
#include "game/common/AnimationHandle.h"

namespace brixo::ZAV {

class AllyGatherer;
class CharacterSpawner;
class Controller;

/// One figure of a fixed power: grey and waiting to be gathered, or following its place in a team.
class Character : public Component {
public:
  /// Absent while it is neutral.
  Ref<Controller> controller;
  bool hasTeam = false;
  /// It is being merged away or has been removed.
  bool isDisable = false;
  bool isPooled = false;
  int powerPoint = 1;
  /// The camera's size while this is the player's strongest unit.
  float orthosize = 10;
  float characterHeight = 1;
  Ref<Area> selfCollider;

  static constexpr auto fields() {
    return Fields{FIELD(controller), FIELD(animator),  FIELD(gatherer),        FIELD(rootObject), FIELD(spawner),
                  FIELD(powerPoint), FIELD(orthosize), FIELD(characterHeight), FIELD(powerText),  FIELD(idle),
                  FIELD(run),        FIELD(cheer),     FIELD(takeDamage),      FIELD(death),      FIELD(attack),
                  FIELD(eventHit),   FIELD(levelUpFX), FIELD(boundCenter),     FIELD(boundSize)};
  }

  Vec2 posFollow() const;
  /// Its contact rectangle, in the world.
  Rect GetRelativeBound() const { return Rect::around(node().position().xy() + boundCenter, boundSize); }

  /// Each time it leaves the pool.
  void ResetCharacter();
  /// Makes it neutral. An attack under way still lands.
  void FreeDom();
  void OnJoinTeam();
  /// Becomes a member of that team, in its colour.
  void join(Controller& team);
  /// Removes it. What waits for its hit happens now.
  void Deactive();
  /// Drops whatever it was still going to do.
  void cancelPending();

  void SetSpawner(Ref<CharacterSpawner> point) { spawner = point; }
  void SetTeam(Ref<Controller> team) { controller = team; }
  void SetSlot(Vec2 slot) { offset = slot; }
  void SetColor(Color color) { animator->skeletonAnimation->tint = color; }

  // These three answer how long they take.
  float Attack(float direction);
  float Death();
  float TakeDamage();
  /// Runs once, when its attack lands or it is removed.
  void atHit(std::function<void()> action) { onHit.push_back(std::move(action)); }

  void UpdateLogic() { HandleFollow(); }
  void HandleFollow();
  void MovementAnimation(Vec2 dir, bool isFear);
  void Flip(int side);

  /// Flies to a point around the new unit whose child it now is, and shrinks into it.
  void OnMerge(Vec2 startPosition, Controller& team);
  /// The entrance of a unit that others merge into. Answers how long it takes.
  float emerge(bool isLevelUp);
  void LevelUp();

  void checkFields() const override;

private:
  void onCreate() override;
  void landHit();
  void leaveSpawner();

  Ref<AnimationHandle> animator;
  Ref<AllyGatherer> gatherer;
  Ref<Node> rootObject;
  Ref<CharacterSpawner> spawner;
  Ref<WorldLabel> powerText;
  std::string idle, cheer, takeDamage, death;
  /// The usual run, and the run in fear.
  std::array<std::string, 2> run;
  std::vector<std::string> attack;
  std::string eventHit;
  Ref<Particles> levelUpFX;
  Vec2 boundCenter, boundSize{1, 1};

  std::vector<std::function<void()>> onHit;
  int currentFacing = 1;
  Vec3 originalScale;
  Vec2 offset;
  Subscription animationEvent;
  /// Owns what is scheduled for this unit until it goes back to the pool.
  Lifetime life;
};

using Characters = std::vector<Ref<Character>>;

inline int powerOf(const Ref<Character>& unit) { return unit->powerPoint; }
/// Strongest first; equals keep their order.
void sortByPower(Characters& units);

} // namespace brixo::ZAV
