#include "engine/content/Content.h"
#include "game/pvp/PvpTest.h"
#include "game/pvp/Sides.h"
#include "game/pvp/projectiles/PVPProjectile.h"
#include "game/pvp/troops/PVPPatinCombatState.h"
#include "support/EngineTest.h"

namespace brixo::ZAV::PVP {
namespace {

using testing::ElementsAre;

constexpr int archer = 2, wizard = 7, medusa = 9, titan = 15;

/// Titans that take damage and do nothing, having no enemies of their own.
class PvpTroops : public EngineTest {
protected:
  void SetUp() override { create("Common/AudioManager"); }

  PVPTroop& spawn(int id, Vec2 at, int team, const TroopList& enemies) {
    PVPTroop& troop = catalogue().GetTroopInfo(id)->recruit(field, ownColor);
    troop.node().setPosition(at);
    troop.SetTeam(team);
    troop.PrepareForBattle(enemies);
    troop.StartFight();
    return troop;
  }
  PVPTroop& dummy(Vec2 at, int team = 2) { return *dummies.emplace_back(spawn(titan, at, team, nobody)); }
  PVPProjectile& shoot(const std::string& kind, Vec2 from, PVPTroop& target, int damage) {
    auto& shot = create<PVPProjectile>("Pvp/Projectiles/" + kind, {.position = from});
    shot.Active(target, {damage, 1});
    return shot;
  }
  std::vector<int> wounds() const {
    std::vector<int> lost;
    for (const Ref<PVPTroop>& troop : dummies) lost.push_back(troop->stats.health - troop->stats.currentHealth);
    return lost;
  }

  Node& field = build("{}");
  TroopList dummies, nobody;
};

TEST_F(PvpTroops, APickIsReplacedOnlyByOneThatIsBetterInDistanceAndAngle) {
  const Vec2 ahead = PVPCombatState::worldDirection;
  const Ref<PVPTroop> front = dummy(ahead * 3), side = dummy(ahead.rotated(90) * 2), far = dummy(ahead.rotated(10) * 9);
  PVPTroop& troop = spawn(1, {}, 1, nobody);
  const PVPPatinCombatState eyes(troop);
  EXPECT_EQ(eyes.GetClosestTarget({front, side}), front);
  EXPECT_EQ(eyes.GetClosestTarget({side, front}), side);
  EXPECT_EQ(eyes.GetClosestTarget({far, front}), front);
  EXPECT_EQ(eyes.GetFurthestTarget({side, far}), far);
  EXPECT_EQ(eyes.GetFurthestTarget({front, far}), front);
  EXPECT_EQ(eyes.GetForwardTarget({side, far, front}), front);
  troop.turnTo({-1, 0});
  EXPECT_EQ(eyes.GetForwardTarget({front, side, far}), side);
}

TEST_F(PvpTroops, LightningStrikesTheFirstThreeAndTheMedusaSharesHerDamage) {
  for (const float x : {4.f, 5.f, 6.f, 30.f}) dummy({x, 0});
  PVPTroop& mage = spawn(wizard, {}, 1, dummies);
  runSeconds(1.5f);
  EXPECT_THAT(wounds(), ElementsAre(30, 30, 30, 0));

  mage.node().destroyNow();
  PVPTroop& gorgon = spawn(medusa, {}, 1, dummies);
  runFrames(5);
  gorgon.node().destroyNow();
  runSeconds(4);
  EXPECT_THAT(wounds(), ElementsAre(80, 80, 80, 50));
}

TEST_F(PvpTroops, AFireBallHurtsEachEnemyInFullAndABombSharesAlsoWithTheJustDead) {
  dummy({5, 0}), dummy({5.5f, 0}), dummy({5, 0.5f}), dummy({5, 0}, 1);
  shoot("FireBall", {0, 1}, *dummies[0], 10);
  runSeconds(2);
  EXPECT_THAT(wounds(), ElementsAre(10, 10, 10, 0));

  dummies[2]->Die();
  shoot("EnergyBomb", {3, 1}, *dummies[0], 12);
  runSeconds(0.5f);
  EXPECT_THAT(wounds(), ElementsAre(14, 14, 10, 0));
}

TEST_F(PvpTroops, AProjectileGoesWithItsTargetButAnArrowHitsOneThatWalksOff) {
  shoot("Arrow", {}, dummy({8, 0}), 7);
  dummies[0]->node().setPosition({-20, 0});
  runSeconds(1);
  EXPECT_THAT(wounds(), ElementsAre(7));

  for (const char* kind : {"Arrow", "DarkOrb", "EnergyBomb"}) {
    PVPTroop& target = dummy({20, 0});
    const Ref<PVPProjectile> shot = shoot(kind, {}, target, 1);
    runFrames(3);
    target.node().destroyNow();
    runFrames();
    EXPECT_FALSE(shot) << kind;
  }
}

TEST_F(PvpTroops, ARangerWhoseTargetIsGoneHoldsItsShot) {
  PVPTroop& ranger = spawn(archer, {}, 1, nobody);
  ranger.TriggerAttack(dummy({5, 0}));
  dummies[0]->node().destroyNow();
  runSeconds(2);
  EXPECT_THAT(traced.lines("sound"), testing::IsEmpty());

  ranger.TriggerAttack(dummy({5, 0}));
  runSeconds(2);
  EXPECT_THAT(traced.lines("sound"), ElementsAre(testing::HasSubstr("BowShot")));
}

} // namespace
} // namespace brixo::ZAV::PVP
