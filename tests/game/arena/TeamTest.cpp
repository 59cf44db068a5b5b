/*
 * Follows teams through gathering, merging, fights, falls and returns, mostly by setting powers
 * and positions directly and then letting time pass. Much of a team's change is split in two: its
 * power counts at once, while units, counters and effects follow later. The tests therefore look
 * both right after an event and some time on, and several strike in between. Others check the
 * computer's teams, the edge of the map and the spawn points.
 */
#include <climits>

#include "ArenaTest.h"
#include "engine/content/ContentFiles.h"
#include "game/arena/CameraController.h"
#include "game/arena/unit/CharacterContainerSO.h"
#include "game/arena/unit/CharacterFactory.h"

namespace brixo::ZAV {
namespace {

using testing::ElementsAre;
using Team = ArenaTest;

TEST_F(Team, GathersAndMergesWhatNoLongerFits) {
  beginLevel(1);
  setPowers(10, 1);
  // A copy, so the units from before the merge can still be asked about once the team has dropped
  // them.
  const Characters before = player().listCharacter;
  CharacterFactory::SpawnCharacter(*characterContainer().GetCharacterByPower(2), player().position()).FreeDom();
  play("wait 0.1\nexpect seen sound Connect\nexpect text PlayerController.powerText 12");
  // 10 is made of 8 and 2; the new 2 would make a third unit, so both 2s become a 4. The list
  // holds the result at once, while the team stays invincible until the merge has played.
  EXPECT_THAT(powers(player().listCharacter), ElementsAre(8, 4));
  EXPECT_EQ(player().listCharacter[0], before[0]);
  EXPECT_TRUE(player().isInvincible);
  play("wait 1\nexpect seen sound Merge");
  EXPECT_TRUE(before[1]->isPooled);
  EXPECT_FALSE(player().isInvincible);
  EXPECT_EQ(CameraController::Instance()->mainCamera->size, before[0]->orthosize);
}

TEST_F(Team, TheStrongerTakesThePowerAtOnceAndTheUnitsAfterTheBlow) {
  beginLevel(2);
  setPowers(10, 6);
  meet(player(), enemy());
  EXPECT_EQ(player().totalPower, 16);
  EXPECT_FALSE(enemy().isActive);
  // The counter waits for the blow, although the fight was decided the moment the teams met.
  play("expect text IngameScreen.enemyCounterText 0/2\nuntil 2.5 text IngameScreen.enemyCounterText 1/2\nwait 5");
  EXPECT_THAT(powers(player().listCharacter), ElementsAre(16));
  EXPECT_EQ(neutralPower(), 0);
  EXPECT_FALSE(enemy().isActive);
}

TEST_F(Team, PowerStopsAtTheLargestNumber) {
  beginLevel(2);
  // Giants in place of the stronger kinds, or it would take a million units to show such a power.
  auto& kinds = const_cast<CharacterContainerSO&>(characterContainer());
  // The four strongest kinds become 2^30, 2^24, 2^18 and 2^12. A power just below INT_MAX then
  // takes 1 + 63 + 63 + 63 of them, and the smaller kinds make up the last 4092.
  for (int i = 0; i < 4; ++i) kinds.container.rbegin()[i]->powerPoint = 1 << (30 - 6 * i);
  kinds = ContentReader::parse(contentFiles().read("tables/Arena/Units.json"), "units").as<CharacterContainerSO>();

  Character& neutral = CharacterFactory::SpawnCharacter(*kinds.GetCharacterByPower(8), {});
  const std::pair<const char*, std::function<void()>> gains[] = {
      {"gathering", [&] { player().AddAlly(neutral, true); }},
      {"the break's reward", [] { player().Evolution(); }},
      {"a revive", [] { player().Revive(); }},
      {"a fight", [] { player().Attack(enemy()); }},
  };
  enemy().SetPower(8);
  for (const auto& [name, gain] : gains) {
    // Three short of the limit, so each gain would overflow. The power has to stop at INT_MAX
    // instead of turning negative.
    player().SetPower(INT_MAX - 3);
    gain();
    EXPECT_EQ(player().totalPower, INT_MAX) << name;
  }
}

TEST_F(Team, ADrawEndsBoth) {
  beginLevel(3);
  enemy(1).SetPower(5);
  setPowers(1, 5);
  meet(enemy(0), enemy(1));
  play("until 1 text IngameScreen.enemyCounterText 2/3");
  EXPECT_GT(neutralPower(), 0);
}

TEST_F(Team, AFallenTeamTakesNoDamageAndFallsOnce) {
  beginLevel(2);
  setPowers(1, 8);
  kill(enemy());
  // Neither a hit of negative damage nor a second death may bring units back or count the team
  // twice.
  enemy().TakeDamage({.damage = -5});
  enemy().OnDead();
  EXPECT_TRUE(enemy().listCharacter.empty());
  play("expect text IngameScreen.enemyCounterText 1/2");
}

TEST_F(Team, AWinnerThatFallsBeforeTheHandOverLeavesTheUnitsNeutral) {
  beginLevel(3);
  enemy(1).SetPower(4);
  setPowers(1, 8);
  meet(enemy(0), enemy(1));
  // Strikes after the fight is decided but before the loser's 4 has reached the winner. Both
  // shares, 8 and 4, have to end up neutral.
  kill(enemy(0));
  play("until 2.5 text IngameScreen.enemyCounterText 2/3");
  EXPECT_TRUE(enemy(0).listCharacter.empty());
  EXPECT_EQ(neutralPower(), 12);
}

TEST_F(Team, NothingOfAFightOrAMergeReachesTheNextMap) {
  beginLevel(2);
  setPowers(3, 7);
  meet(player(), enemy());
  play("wait 0.5");
  enemy(1).SetPower(64);
  // Reloads with a fight half done and a merge just started. Whatever they still had planned must
  // not touch the new map, where each team starts with a single unit of power 1.
  level().LoadLevel();
  const int neutrals = neutralPower();
  play("wait 3");
  EXPECT_EQ(neutralPower(), neutrals);
  for (const Controller* team : std::array<Controller*, 3>{&player(), &enemy(0), &enemy(1)}) {
    EXPECT_TRUE(team->canFight());
    EXPECT_THAT(powers(team->listCharacter), ElementsAre(1));
    EXPECT_FALSE(team->listCharacter[0]->isPooled);
  }
}

TEST_F(Team, ThePlayerSlidesAlongTheEdge) {
  beginLevel(1);
  put(player(), {15, -20});
  play("press 200,600\nmove 260,540\nwait 3");
  EXPECT_NEAR(player().contactBound.right(), map().maxX - 0.5f, 0.1f);
  // The drag is an even diagonal, so of a speed of 7 about 4.95 goes upwards, or 14.8 units in 3
  // seconds. The edge stops the sideways part without slowing this one.
  EXPECT_NEAR(player().position().y, -20 + 3 * 7 * std::sqrt(0.5f), 0.3f);
}

TEST_F(Team, ASurvivalEnemyComesBackOutOfSight) {
  beginSurvival();
  setPowers(1, 10);
  kill(enemy());
  // The absence lasts about 3 seconds: the team is still away at 2.9 and has to be back by 3.1.
  play("wait 2.9");
  EXPECT_FALSE(enemy().isActive);
  ASSERT_TRUE(session.until(0.2f, [] { return enemy().isActive; }));
  EXPECT_THAT(enemy().totalPower, testing::AllOf(testing::Ge(7), testing::Le(14)));
  EXPECT_FALSE(CameraController::Instance()->CheckVisibleOnCamera(enemy().position()));
}

TEST_F(Team, TheDirectorSendsTheSecondNearestInTheFirstMinuteOnly) {
  beginLevel(3);
  // Places the enemies at heights of 30, 22 and 14, which makes enemy 1 the second nearest.
  for (int i = 0; i < 3; ++i) put(enemy(i), {0, 30.f - 8 * static_cast<float>(i)});
  AIManager::Instance()->start = true;
  std::vector<double> sendings;
  for (const double start = session.time(); session.time() < start + 80; session.frame()) {
    ASSERT_FALSE(enemy(0).currentState || enemy(2).currentState);
    // Taking the state away again lets the next sending be told from the last.
    if (std::exchange(enemy(1).currentState, nullptr)) sendings.push_back(session.time() - start);
  }
  ASSERT_GE(sendings.size(), 7u);
  EXPECT_NEAR(sendings.front(), 5, 0.1);
  EXPECT_LT(sendings.back(), 60);
}

TEST_F(Team, AWalkToAPointBeyondReachEndsAtTheEdge) {
  beginLevel(1);
  // A team is stopped at the edge and can't reach this point, so the walk has to end without
  // arriving.
  enemy().moveToState.SetDestination({map().maxX + 2, 10});
  enemy().SwitchState(enemy().moveToState);
  EXPECT_TRUE(session.until(10, [] { return enemy().moveToState.isComplete; }));
}

TEST_F(Team, ASpawnPointRefillsOnlyOutOfSight) {
  beginLevel(1);
  CharacterSpawner& point = *map().characterPoints.back();
  point.node().setPosition({6, 0});
  point.setEnabled(true);
  // More than long enough for a refill, so only being in view holds it back; once out of sight, a
  // single frame is enough.
  play("wait 25");
  EXPECT_FALSE(point.isAvailable());
  point.node().setPosition({19, 0});
  session.frame();
  EXPECT_THAT(neutralPower(), testing::AllOf(testing::Ge(3), testing::Le(12)));
}

} // namespace
} // namespace brixo::ZAV
