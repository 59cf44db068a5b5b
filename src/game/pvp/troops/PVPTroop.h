#pragma once

#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/Event.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/common/AnimationHandle.h"
#include "game/common/SpriteFillBar.h"
#include "game/common/UserData.h"
#include "game/pvp/troops/PVPCombatState.h"
#include "game/pvp/troops/PVPMoveToState.h"
#include "game/pvp/troops/TroopStats.h"

namespace brixo::ZAV::PVP {

class PVPProjectile;
class PVPTroopState;
class TroopField;

/// One fighting unit. The kinds differ in what they do when their attack is due, and on its clip's events.
class PVPTroop : public Component {
public:
  /// With its team, before anything else of a death is done.
  static inline Event<int> onTroopDie;

  /// 0 on the home base.
  int teamID = 0;
  int id = 0;
  /// Its tile.
  int index = -1;
  /// From the start of the fight until its death.
  bool isActive = false;
  float speedMovement = 7;
  TroopStats stats;
  /// 1 is right, -1 left.
  int currentFacing = 1;

  static constexpr auto fields() {
    return Fields{FIELD(speedMovement), FIELD(stats), FIELD(centerOffset), FIELD(bloodFx), FIELD(healthBar),
                  FIELD(healthFill),    FIELD(idle),  FIELD(run),          FIELD(die),     FIELD(celebrate)};
  }
  void checkFields() const override;

  /// The centre of its body, from which all is measured and aimed.
  Vec3 position() const { return node().position() + centerOffset; }
  int GetPower() const { return stats.power(); }
  TroopInfo info() const { return {id, index}; }
  const TroopList& targets() const;

  void SetID(int value) { id = value; }
  void SetIndex(int value) { index = value; }
  void SetTeam(int value) { teamID = value; }
  void SetColor(Color color);

  void SwitchState(PVPTroopState& state);
  void SetDestionation(Vec3 point);
  /// Stops a walk to a tile that is no longer its own.
  void cancelWalk();
  void MoveTo(Vec3 point);
  void MoveToDirection(Vec3 dir);
  void MovementAnimation(Vec3 dir);
  void turnTo(Vec3 dir);
  void Celebrate();

  /// The list is shared, and must stay for as long as the troop does.
  virtual void PrepareForBattle(const TroopList& enemies);
  /// For a fight: its slot in the field of its own side, which it tells of its moves, and the field of its enemies.
  void takePlace(TroopField& side, int slot, const TroopField& enemies);
  /// The field of the enemies, if it holds this very list.
  const TroopField* fieldOf(const TroopList& enemies) const;
  virtual void StartFight();
  virtual void TriggerAttack(Ref<PVPTroop> /*enemy*/) {}
  void TakeDamage(DamageInfo info);
  virtual void Die();

protected:
  virtual void Initialize();
  virtual void OnEventAnimation(const std::string& /*name*/) {}
  virtual void OnUpdate() {}

  void playAttack(std::string_view clip);
  /// A copy of the template beside the troop, where it outlives it.
  PVPProjectile& launch(const PVPProjectile& projectileTemplate, Vec3 from) const;
  static void require(bool holds, const char* problem);
  /// The clip must raise the event so many times before the next attack cuts it off.
  void requireAttack(const std::string& clip, const std::string& event, int times = 1) const;

private:
  void onCreate() override { Initialize(); }
  void onUpdate() override;
  void Flip(int facing);
  void reportPlace();
  const Clip& clipNamed(const std::string& name) const;

  Vec3 centerOffset;
  Ref<Particles> bloodFx;
  Ref<SpriteFillBar> healthBar;
  /// Takes the colour of the side, which tells the two apart in a crowd.
  Ref<Sprite> healthFill;
  std::string idle = "Idle", run = "Run", die = "Die", celebrate = "Cheer";

  Ref<AnimationHandle> _animationHandle;
  Vec3 originalScale;
  PVPMoveToState moveToState{*this};
  PVPCombatState combatState{*this};
  PVPTroopState* currentState = nullptr;
  const TroopList* enemyList = nullptr;
  TroopField* ownField = nullptr;
  const TroopField* enemyField = nullptr;
  int fieldSlot = -1;
  Subscription clipEvents;
};

inline bool isFighting(const Ref<PVPTroop>& troop) { return troop && troop->isActive; }

} // namespace brixo::ZAV::PVP
