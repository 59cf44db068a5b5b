#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/render/Particles.h"
#include "game/tower/fighters/SkeletonAnimHandle.h"

namespace brixo::Treasure {

/// One way of striking.
struct MoveSet {
  static constexpr auto fields() {
    return Fields{FIELD(moveSetName), FIELD(activeSound), FIELD(activeFx), FIELD(activeFxFinal)};
  }

  /// A clip of the fighter's rig.
  std::string moveSetName;
  /// Played when it hits.
  Sound activeSound;
  /// Started with the move: in a room, and against the final boss.
  Ref<Particles> activeFx, activeFxFinal;
};

/// A fighter. The events of its clips deal the blows: "hit" lands one, "end" kills, "bum" smashes a tower.
class CharacterTower : public Component {
public:
  Ref<SkeletonAnimHandle> anim;
  /// How far left of a guardian the hero stands to fight.
  float distanceWithTarget = 0.4f;
  bool isRaida = false, isBoss = false;
  /// Its blow is for show: it knocks the target down and kills nobody.
  bool firstAttack = false;
  std::optional<MoveSet> currentMoveSet;
  std::vector<MoveSet> moveSets;
  Ref<Figure> skeletonAnimation;
  Ref<CharacterTower> target;

  static constexpr auto fields() {
    return Fields{FIELD(anim),    FIELD(root),   FIELD(hitFX),       FIELD(distanceWithTarget),
                  FIELD(isRaida), FIELD(isBoss), FIELD(flipWhenDie), FIELD(moveSets),
                  FIELD(target)};
  }

  virtual void Initialize();
  /// Without a target it only forgets the last one.
  virtual void Attack(Ref<CharacterTower> _target);
  virtual void EndSkillEvent();
  virtual void DieHandle(CharacterTower& _target);
  virtual void BumEvent() = 0;
  void AttackCinematic(Ref<CharacterTower> _target) { target = _target; }
  void HitEvent(Ref<CharacterTower> _target);
  void TakeDamage(Ref<CharacterTower> _target) const;
  void checkFields() const override;

  void ResetAnimator();
  void IdleAnim() { anim->loop("Idle"); }
  void RunAnim() { anim->loop("Run"); }
  void HangAnim() { anim->loop("Hang"); }
  void WinAnim() { anim->loop("Win"); }
  void GetupAnim() { anim->playOnce("Get_up"); }
  void GearUpAnim() { anim->playOnce("Gear_up"); }
  void DieAnim();
  /// Of what plays over the loop, at normal speed; 0 when nothing does.
  float moveLength() const { return skeletonAnimation->lengthOn(SkeletonAnimHandle::moveTrack); }

private:
  void OnEvent(const std::string& name);
  void shrinkAway();

  /// What shrinks away at its death, if not the whole of it.
  Ref<Node> root;
  Ref<Particles> hitFX;
  bool flipWhenDie = false;
  Subscription clipEvents_;
};

} // namespace brixo::Treasure
