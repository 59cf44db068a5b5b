#include <algorithm>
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

  /// Puts the enemies in a field of their own; a troop that takes its place in `ours` looks for them through it.
  void lineUp(const TroopList& enemies) {
    theirs.fill(enemies);
    for (int slot = 0; slot < std::ssize(enemies); ++slot)
      enemies[static_cast<size_t>(slot)]->takePlace(theirs, slot, ours);
  }

  Node& field = build("{}");
  TroopList dummies, nobody;
  TroopField theirs, ours;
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
  // Eight to a row, so that each run of the field is a row, the boxes stay small and many are passed over; or tile
  // by tile as the grids of a battle stand, in columns that run nearly along the line of sight, so that a search
  // ahead soon narrows to a thin strip across many ranks.
  struct Layout {
    const char* name;
    int count;
    Vec2 (*place)(int i, Vec2 jitter);
  };
  const Layout layouts[] = {
      {"rows", 150,
       [](int i, Vec2 jitter) {
         return Vec2{static_cast<float>(i % 8) * 3 - 12, static_cast<float>(i / 8) * 1.3f - 12} + jitter;
       }},
      {"grid", 240,
       [](int i, Vec2 jitter) {
         const auto column = static_cast<float>(i / 10), row = static_cast<float>(i % 10);
         return Vec2{column - row - 8, (column + row) * 0.5f - 14} + jitter / 5;
       }},
  };
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-12, 12), jitter(-1, 1);
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    TroopList enemies;
    Vec2 place;
    for (int i = 0; i < layout.count; ++i) {
      // Some share whole units, where distances and angles tie exactly; some stand where the one before them stands.
      if (i % 10 != 1) {
        place = layout.place(i, {jitter(random), jitter(random)});
        if (i % 3 == 0) place = {std::round(place.x / 2) * 2, std::round(place.y / 2) * 2};
      }
      enemies.emplace_back(spawn(titan, place, 2, nobody));
    }
    lineUp(enemies);
    runFrames();
    for (size_t i = 0; i < enemies.size(); i += 7) enemies[i]->TakeDamage({1'000'000, 1});
    for (size_t i = 1; i < enemies.size(); i += 4)
      enemies[i]->MoveToDirection(Vec3(Vec2::atAngle(spread(random) * 30)));
    // Far enough to leave its own box, and at times the one above it, and to pass others across the line of sight.
    const auto displace = [&](const Ref<PVPTroop>& enemy) {
      if (!isFighting(enemy)) return;
      enemy->node().setPosition(enemy->node().position() + Vec3{spread(random), spread(random)} / 4);
      theirs.moved(static_cast<int>(std::ranges::find(enemies, enemy) - enemies.begin()), enemy->position().xy());
    };

    PVPTroop& indexed = spawn(1, {}, 1, enemies);
    indexed.takePlace(ours, 0, theirs);
    PVPTroop& listed = spawn(1, {}, 1, enemies);
    const PVPPatinCombatState withField(indexed), withList(listed);
    const auto compare = [&] {
      EXPECT_EQ(withField.HasTargetInRange(enemies), withList.HasTargetInRange(enemies));
      EXPECT_EQ(withField.GetClosestTarget(enemies), withList.GetClosestTarget(enemies));
      EXPECT_EQ(withField.GetForwardTarget(enemies), withList.GetForwardTarget(enemies));
      EXPECT_EQ(withField.GetFurthestTarget(enemies), withList.GetFurthestTarget(enemies));
    };
    for (int look = 0; look < 400; ++look) {
      Vec2 at{spread(random), spread(random)};
      if (look % 4 == 0) at = enemies[static_cast<size_t>(look) % enemies.size()]->position().xy();
      const Vec3 facing = look % 2 ? Vec3{-1, 0} : Vec3{1, 0};
      for (PVPTroop* troop : {&indexed, &listed}) troop->node().setPosition(at), troop->turnTo(facing);
      const float range = spread(random) + 12;
      indexed.stats.attackRange = listed.stats.attackRange = range;
      SCOPED_TRACE(fmt::format("look {} from {},{} with range {}", look, at.x, at.y, range));
      compare();
      // What was found last time may die or walk off before the next look from the same place.
      if (const Ref<PVPTroop> forward = withField.GetForwardTarget(enemies); forward && look % 5 < 2) {
        if (look % 5 == 0)
          forward->TakeDamage({1'000'000, 1});
        else
          displace(forward);
        compare();
      }
      displace(enemies[static_cast<size_t>(look) * 37 % enemies.size()]);
    }
  }
}

TEST_F(PvpTroops, WhatWasFoundLastTimeCountsNoMoreOnceItDiesOrWalksOff) {
  const Vec2 ahead = PVPCombatState::worldDirection;
  for (const bool dies : {true, false}) {
    SCOPED_TRACE(dies ? "dies" : "walks off");
    TroopList enemies{dummy(ahead * 2), dummy(ahead.rotated(30) * 9)};
    lineUp(enemies);
    PVPTroop& troop = spawn(1, {}, 1, enemies);
    troop.takePlace(ours, 0, theirs);
    troop.stats.attackRange = 3;
    const PVPPatinCombatState eyes(troop);
    ASSERT_TRUE(eyes.HasTargetInRange(enemies));
    ASSERT_EQ(eyes.GetForwardTarget(enemies), enemies[0]);
    if (dies) {
      enemies[0]->TakeDamage({1'000'000, 1});
    } else {
      enemies[0]->node().setPosition(ahead * -5);
      theirs.moved(0, enemies[0]->position().xy());
    }
    EXPECT_FALSE(eyes.HasTargetInRange(enemies));
    EXPECT_EQ(eyes.GetForwardTarget(enemies), enemies[1]);
  }
}

TEST_F(PvpTroops, TheForwardPickKeepsTheEarlierOfEqualAnglesWhateverWasFoundBefore) {
  // Each pair lies on one ray from the troop. Twice as far out, the earlier troop's cosine and angle are the later
  // one's to the bit; two thirds of the way out, its cosine comes out a little lower but its angle the same. All
  // stand one unit above their feet, so the offsets between them are exact.
  struct Tie {
    Vec2 earlier, later;
  };
  for (const auto& [earlier, later] : {Tie{{2, 1}, {1, 0.5f}}, Tie{{5, -4}, {7.5f, -6}}}) {
    SCOPED_TRACE(fmt::format("{},{} before {},{}", earlier.x, earlier.y, later.x, later.y));
    // The earlier troop starts out behind; the rest of its run dies, so that it stands alone in its box.
    TroopList enemies;
    for (int i = 0; i < 8; ++i) enemies.push_back(dummy({-3, 2}));
    enemies.push_back(dummy(later));
    lineUp(enemies);
    PVPTroop& troop = spawn(1, {}, 1, enemies);
    troop.takePlace(ours, 0, theirs);
    for (int i = 1; i < 8; ++i) enemies[static_cast<size_t>(i)]->TakeDamage({1'000'000, 1});
    const PVPPatinCombatState eyes(troop);
    ASSERT_EQ(eyes.GetForwardTarget(enemies), enemies[8]);
    enemies[0]->node().setPosition(earlier);
    theirs.moved(0, enemies[0]->position().xy());
    EXPECT_EQ(eyes.GetForwardTarget(enemies), enemies[0]);
  }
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

TEST_F(PvpTroops, ADarkOrbBacksAwayAtHalfSpeedAndThenHitsOnTheFrameItComesWithinReach) {
  PVPTroop& target = dummy({6, 0});
  const Ref<PVPProjectile> orb = shoot("DarkOrb", {}, target, 5);
  const auto reach = [&] { return distance(orb->node().position().xy(), target.position().xy()); };
  const float start = reach();
  // A tenth of a second at half the template's speed of 12, straight away from the target.
  runSeconds(0.1f);
  EXPECT_NEAR(reach(), start + 0.6f, 1e-4f);
  EXPECT_NEAR(distance(orb->node().position().xy(), -target.position().xy().normalized() * 0.6f), 0, 1e-4f);

  // An orb still flying at the end of a frame is out of reach, for it looks after each step.
  int frames = 0;
  for (; orb && frames < 600; ++frames) {
    EXPECT_GT(reach(), 0.2f) << "after " << frames << " frames";
    EXPECT_THAT(wounds(), ElementsAre(0));
    runFrames();
  }
  EXPECT_FALSE(orb);
  EXPECT_THAT(wounds(), ElementsAre(5));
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
