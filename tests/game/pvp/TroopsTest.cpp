#include <random>

#include "engine/content/Content.h"
#include "game/pvp/PvpTest.h"
#include "game/pvp/Sides.h"
#include "game/pvp/projectiles/PVPProjectile.h"
#include "game/pvp/troops/PVPPatinCombatState.h"
#include "game/pvp/troops/TroopField.h"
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

TEST_F(PvpTroops, TheFieldChoosesAsTheWholeListDoes) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-12, 12);
  TroopList enemies;
  for (int i = 0; i < 90; ++i) {
    // Some share whole units, where distances and angles tie exactly; some stand in one place.
    Vec2 at{spread(random), spread(random)};
    if (i % 3 == 0) at = {std::round(at.x / 2) * 2, std::round(at.y / 2) * 2};
    if (i % 10 == 0) at = {};
    enemies.emplace_back(spawn(titan, at, 2, nobody));
  }
  TroopField theirs, ours;
  theirs.fill(enemies);
  for (int slot = 0; slot < std::ssize(enemies); ++slot)
    enemies[static_cast<size_t>(slot)]->takePlace(theirs, slot, ours);
  runFrames();
  for (size_t i = 0; i < enemies.size(); i += 7) enemies[i]->TakeDamage({1'000'000, 1});
  for (size_t i = 1; i < enemies.size(); i += 4) enemies[i]->MoveToDirection(Vec3(Vec2::atAngle(spread(random) * 30)));

  PVPTroop& indexed = spawn(1, {}, 1, enemies);
  indexed.takePlace(ours, 0, theirs);
  PVPTroop& listed = spawn(1, {}, 1, enemies);
  const PVPPatinCombatState withField(indexed), withList(listed);
  for (int look = 0; look < 400; ++look) {
    Vec2 at{spread(random), spread(random)};
    if (look % 4 == 0) at = enemies[static_cast<size_t>(look) % enemies.size()]->position().xy();
    const Vec3 facing = look % 2 ? Vec3{-1, 0} : Vec3{1, 0};
    for (PVPTroop* troop : {&indexed, &listed}) troop->node().setPosition(at), troop->turnTo(facing);
    const float range = spread(random) + 12;
    indexed.stats.attackRange = listed.stats.attackRange = range;
    SCOPED_TRACE(fmt::format("looking from {},{} with range {}", at.x, at.y, range));
    EXPECT_EQ(withField.HasTargetInRange(enemies), withList.HasTargetInRange(enemies));
    EXPECT_EQ(withField.GetClosestTarget(enemies), withList.GetClosestTarget(enemies));
    EXPECT_EQ(withField.GetForwardTarget(enemies), withList.GetForwardTarget(enemies));
    EXPECT_EQ(withField.GetFurthestTarget(enemies), withList.GetFurthestTarget(enemies));
  }
}

TEST_F(PvpTroops, TheForwardPickKeepsTheEarlierOfEqualAnglesWhateverWasFoundBefore) {
  // All stand one unit above their feet, so the offsets between them are exact.
  TroopList enemies{dummy({-3, 2}), dummy({1, 0.5f})};
  TroopField theirs, ours;
  theirs.fill(enemies);
  for (int slot = 0; slot < 2; ++slot) enemies[static_cast<size_t>(slot)]->takePlace(theirs, slot, ours);
  PVPTroop& troop = spawn(1, {}, 1, enemies);
  troop.takePlace(ours, 0, theirs);
  const PVPPatinCombatState eyes(troop);
  ASSERT_EQ(eyes.GetForwardTarget(enemies), enemies[1]);
  // Twice as far along the same ray, the first troop's angle is the second's to the last bit.
  enemies[0]->node().setPosition(Vec2{2, 1});
  theirs.moved(0, enemies[0]->position().xy());
  EXPECT_EQ(eyes.GetForwardTarget(enemies), enemies[0]);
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
