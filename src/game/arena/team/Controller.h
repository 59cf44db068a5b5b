#pragma once

#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Event.h"
#include "engine/physics/Area.h"
#include "engine/render/WorldLabel.h"
#include "game/arena/team/DamageInfo.h"
#include "game/arena/unit/Character.h"

namespace brixo::ZAV {

class Controller;
using Teams = std::vector<Ref<Controller>>;

/// A team: one number, its power, and the units that show it. Fights compare nothing but that number.
class Controller : public Component, public IDamage {
public:
  static constexpr int playerID = 0;
  static constexpr float baseSpeed = 7;

  /// The power of some team has changed.
  static inline Event<> onUpdateTeam;
  static inline Event<int> onTeamDefeated;
  /// An effect of that name has hit the player's team.
  static inline Event<const std::string&> onPlayerEffect;

  int teamID = 0;
  std::string playerName;
  /// It is in a fight.
  bool isInteracting = false;
  /// Its units are merging, and it neither starts nor accepts a fight.
  bool isInvincible = false;
  /// Off from the moment a fight is lost, which is a little before the team falls.
  bool isActive = false;
  /// It runs from a stronger team close by.
  bool isFear = false;
  float speed = baseSpeed;
  /// Half the diagonal of `contactBound`.
  float interactRange = 3;
  Rect mapBound;
  /// Strongest first.
  Characters listCharacter;
  /// Every team of the map, this one included.
  Teams targets;
  int totalPower = 0;
  /// The last power above 0, on which a revive builds.
  int lastPower = 0;
  /// The strongest unit it has had. A merge that reaches it is celebrated.
  int highestLevel = 0;
  Color colorTeam = palette::danger;
  Vec2 direction;
  /// Around the contact rectangles of all members.
  Rect contactBound;

  static constexpr auto fields() { return Fields{FIELD(powerText), FIELD(listCharacter), FIELD(targets)}; }

  Vec2 position() const { return node().position().xy(); }
  /// `OnDead` has run, and the team has not come back since.
  bool hasFallen() const { return fallen; }
  bool canFight() const { return isActive && !isInteracting && !isInvincible && !listCharacter.empty(); }
  float GetSpeed() const;
  /// The first of the highest power; absent for an empty list.
  static Ref<Character> GetHighestPowerCharacter(const Characters& units);

  /// Makes it a fresh team of one unit.
  virtual void Initialize(int id);
  /// Forgets its members, effects and targets, and drops whatever it was still going to do.
  virtual void ResetController();
  virtual void SetColorTeam(Color color);
  void SetTargets(Teams teams) { targets = std::move(teams); }

  void SetPower(int power);
  virtual void AddAlly(Character& newCharacter, bool addPower);
  /// Makes the units show `totalPower`.
  void UpdateTeamPower();
  virtual void UpdateFormation();
  virtual void UpdateDisplay();
  void UpdateBound();
  /// No fights for so long.
  void shield(float seconds);

  void TakeDamage(const DamageInfo& damageInfo) override;
  void AddEffect(std::shared_ptr<Effect> effect);
  void RemoveEffect(const Effect& effect);

  /// This team's side of a fight.
  void Attack(Controller& target);
  /// Hands every member to the winner, and falls.
  virtual void DetachMember(Controller& target);
  virtual void OnDead();
  void Delay(float duration, std::function<void()> onComplete);

protected:
  /// Steers the team and its members for one frame.
  virtual void UpdateLogic() = 0;
  /// Brings the team to life, with whatever units it has.
  void rise();
  /// Takes it out of play, without announcing a defeat.
  void retire();
  void advance(Vec2 heading) { node().moveBy(heading * speed * frameTime()); }
  void leadMembers();

private:
  void onUpdate() override;
  void playFootsteps();
  void runEffects();
  void limitFightTime();
  void standStill();

  void HandleInteract();
  bool isRival(const Controller& other) const { return other.teamID != teamID && other.canFight(); }
  bool isFleeing() const;
  void loseTo(Ref<Controller> winner);
  void endInDraw();

  Ref<WorldLabel> powerText;
  Ref<Area> boundCollider;
  std::vector<std::shared_ptr<Effect>> effects;
  bool fallen = true;
  float footStepTimer = 0;
  /// How long the present fight has lasted.
  float timer = 0;
  Subscription paused;
  /// Owns what is scheduled for this team on this map.
  Lifetime life;
};

} // namespace brixo::ZAV
