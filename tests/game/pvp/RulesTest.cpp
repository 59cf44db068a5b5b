/*
 * Checks the PVP rules as plain functions, without starting the app: power and price, merging the
 * server's view of a base, choosing or generating opponents, settling a battle, chest prizes and
 * rank numbers. Most tests run tables of inputs and expected results, with edge cases such as
 * unknown kinds, tiles off the grid and values at the limits of int. The catalogue supplies the
 * real troops, so 315 for kind 1 and 945 for three of them recur. The last test builds troops from
 * JSON and expects unusable ones to be refused.
 */
#include <climits>
#include <set>

#include "base/Random.h"
#include "game/pvp/PvpTest.h"
#include "game/pvp/rules/ChestPrize.h"
#include "game/pvp/rules/LoginMerge.h"
#include "game/pvp/rules/Opponents.h"
#include "game/pvp/rules/RankNumbers.h"
#include "game/pvp/rules/Settlement.h"
#include "support/EngineTest.h"

namespace brixo::ZAV::PVP {
namespace {

using testing::ElementsAre;
using Buildings = std::vector<BuildingInfo>;

class PvpRules : public EngineTest {};

TEST_F(PvpRules, PowerIsTruncatedInSinglePrecisionAndRisesWithPriceWithinABuilding) {
  EXPECT_EQ((TroopStats{.health = 100, .damage = 10, .attackRange = 1.5f, .attackSpeed = 2}).power(), 190);
  // 0.7f lies just below 0.7. Ten times it is 6.9999999 in double precision and would be cut to 6,
  // but in single precision the product rounds to 7.
  EXPECT_EQ((TroopStats{.attackRange = 0.7f}).power(), 7);
  // The unknown kind 99 adds nothing, which leaves the 315 of kind 1.
  EXPECT_EQ(powerOf({{1, 0}, {99, 1}}, catalogue()), 315);
  for (int id = 2; id <= 15; ++id) {
    // Kinds come in fives, one group to a building. 6 and 11 open a new group, so they are not
    // compared with the kind before them.
    if (id % 5 == 1) continue;
    EXPECT_GT(powerOf({{id}}, catalogue()), powerOf({{id - 1}}, catalogue())) << id;
    EXPECT_GT(priceOf({{id}}, catalogue()), priceOf({{id - 1}}, catalogue())) << id;
  }
}

TEST_F(PvpRules, TheMergeTakesAnArmyOnlyIfItIsSmallerWeakerAndAllTroopsOfTheGrid) {
  // The player holds three troops worth 945. No report at all keeps them, while an empty army is
  // taken. One troop of kind 15 is fewer but stronger, so it is refused, and a single bad kind or
  // tile refuses the whole report. Repeats on a tile are dropped before counting: in the last case
  // tiles 2, 0 and 1 remain, which is three and not fewer, so the player's own army stays.
  const std::pair<std::optional<Army>, Army> cases[] = {{std::nullopt, squad(3)},
                                                        {Army{}, {}},
                                                        {squad(2), squad(2)},
                                                        {squad(1, 15), squad(3)},
                                                        {squad(3, 99), squad(3)},
                                                        {Army{{1, 99}}, {{1, 99}}},
                                                        {Army{{999, 0}}, squad(3)},
                                                        {Army{{1, 100}}, squad(3)},
                                                        {Army{{1, 0}, {1, -7}}, squad(3)},
                                                        {Army{{1, 0}, {15, 0}, {1, 0}}, {{1, 0}}},
                                                        {Army{{1, 2}, {1, 2}, {1, 0}, {1, 1}}, squad(3)}};
  for (const auto& [reported, expected] : cases) {
    PVPData base{945, squad(3), {{1, 2, 0}, {2, 1, 0}}};
    io::ReportedBase theirs{.buildingInfos = {{1, 77, 5}, {4, 3, 0}}};
    if (reported) theirs.troopInfos.emplace(reported->begin(), reported->end());
    mergeBase(base, theirs, catalogue(), 100);
    EXPECT_EQ(base.troopInfos, expected);
    // Level 77 is ignored while the broken mark is taken and brought to 1. Building 4, which the
    // player does not own, is not added.
    EXPECT_EQ(base.buildingInfos, (Buildings{{1, 2, 1}, {2, 1, 0}}));
    EXPECT_EQ(base.power, 945);
  }
  // Both results stay within int at its upper limit: the reward stops at INT_MAX and the penalty
  // does not take gold below 0.
  EXPECT_EQ(defenceReward(INT_MAX), INT_MAX);
  EXPECT_EQ(defencePenalty(INT_MAX, INT_MAX), 0);
  // A level of 0 takes the building down, as the server says; one that is no level leaves it as it was.
  PVPData built{0, {}, {{1, 3}, {2, 2}, {3, 0}, {4, 4}, {5, 1}}};
  // Levels may go down, as from 4 to 2, or up, as from 1 to 5. INT_MIN and 99 are no levels, so
  // buildings 2 and 3 keep theirs.
  mergeBase(built, {.buildingInfos = {{1, 0, 1}, {2, INT_MIN}, {3, 99}, {4, 2}, {5, 5}}}, catalogue(), 100);
  EXPECT_EQ(built.buildingInfos, (Buildings{{1, 0, 1}, {2, 2, 0}, {3, 0, 0}, {4, 2, 0}, {5, 5, 0}}));
}

TEST_F(PvpRules, EveryDefenceIsPaidThatTheGoldCanHold) {
  struct Count {
    int reported, gold, counted;
  } const counts[] = {{-1, 0, -1},           {150, 1000, 150},      {1000000, 1000, 1000000},
                      {4294967, 0, 4294967}, {4294968, 0, 4294967}, {INT_MAX, 1000, 4294965},
                      {1, INT_MAX, 0},       {INT_MAX, -5, 4294967}};
  // The numbers fit a reward of 500 gold: with 1000 in hand, (2147483647 - 1000) / 500 leaves room
  // for 4294965 wins. Gold below 0 counts as 0, and a reported -1 passes through unchanged.
  for (const auto& [reported, gold, counted] : counts) {
    EXPECT_EQ(countedWins(reported, gold), counted) << reported << " with " << gold;
    // The sum is taken in 64 bits, since in int it could overflow and hide the very error looked
    // for.
    EXPECT_LE(int64_t{gold > 0 ? gold : 0} + int64_t{counted} * goldForDefence, INT_MAX);
  }
}

TEST_F(PvpRules, OfTwoTroopsOnOneTileTheFirstStands) {
  // The unknown kind 99 does not occupy tile 1, so the troop of kind 1 listed after it stands
  // there. Tile 100 is off the grid.
  EXPECT_EQ(placeable({{2, 0}, {1, 0}, {99, 1}, {1, 1}, {3, 100}, {1, 1}}, catalogue(), 100), (Army{{2, 0}, {1, 1}}));
  // A hundred troops on one tile claim a power of 31500, yet the rival picked has just the one
  // that can stand.
  const UserData crowd{.userId = "foe", .battle = {31500, Army(100, {1, 0}), {{centerId, 1}}}};
  const std::optional<UserData> rival = pickRival({crowd}, catalogue(), 100);
  ASSERT_TRUE(rival);
  EXPECT_EQ(rival->battle.troopInfos, (Army{{1, 0}}));
}

TEST_F(PvpRules, AGeneratedOpponentMirrorsThePlayer) {
  std::set<size_t> sizes;
  std::set<int> kinds;
  // 300 draws make it all but certain that each possible size and kind turns up, as the exact
  // lists below demand.
  for (int draw = 0; draw < 300; ++draw) {
    const PVPData base = generateOpponent({0, squad(9, 5), {{barracksId, 4}, {giantCampId, 2}}}, catalogue()).battle;
    EXPECT_EQ(base.buildingInfos, (Buildings{{1, 1}, {2, 4}, {3, 2}, {4, 1}}));
    // The first four troops are the player's own, and the rest are drawn. Building levels are
    // copied from the player, and buildings he lacks come at level 1.
    EXPECT_EQ(Army(base.troopInfos.begin(), base.troopInfos.begin() + 4), squad(4, 5));
    sizes.insert(base.troopInfos.size());
    for (size_t i = 4; i < base.troopInfos.size(); ++i) kinds.insert(base.troopInfos[i].id);
  }
  EXPECT_THAT(sizes, ElementsAre(7, 8, 9, 10));
  EXPECT_THAT(kinds, ElementsAre(1, 2, 3, 6, 11, 12));
}

TEST_F(PvpRules, AWinKeepsEverySecondDeadTroopAndPlundersTheRival) {
  // False marks a dead troop. The dead are 2, 3 and 5 in that order, so the second of them, 3, is
  // kept and the others are lost.
  EXPECT_EQ(survivorsOf({{{1, 0}}, {{2, 1}, false}, {{3, 2}, false}, {{4, 3}}, {{5, 4}, false}}),
            (Army{{1, 0}, {3, 2}, {4, 3}}));

  // Half of the defenders stay, rounded down but at least one. One building is hit: in the first
  // case 2 is broken, as 1 has level 0. In the second both are broken already, so 2 drops from
  // level 3 to 2, while 1 stays at level 1.
  const std::tuple<int, int, Buildings, Buildings> cases[] = {
      {5, 2, {{1, 0, 0}, {2, 1, 0}, {3, 1, 0}}, {{1, 0, 0}, {2, 1, 1}, {3, 1, 0}}},
      {1, 1, {{1, 1, 1}, {2, 3, 1}}, {{1, 1, 1}, {2, 2, 1}}},
      {2, 1, {{1, 0, 0}}, {{1, 0, 0}}},
  };
  for (const auto& [defenders, kept, before, after] : cases) {
    UserData rival{.money = 7, .battle = {.buildingInfos = before}};
    plunder(rival, squad(defenders), catalogue());
    EXPECT_EQ(rival.battle.troopInfos, squad(kept));
    EXPECT_EQ(rival.battle.power, kept * 315);
    EXPECT_EQ(rival.battle.buildingInfos, after);
    EXPECT_EQ(rival.money, 3);
  }
}

TEST_F(PvpRules, ChestsShareOutAPrizeThatIsKeptWithinBounds) {
  // A braced list evaluates its elements from left to right, so the shares come in the order in
  // which the chests are opened.
  const auto shares = [](ChestPrize prize) { return std::vector{prize.open(), prize.open(), prize.open()}; };
  // The shares add up to 10000, the most that a prize may be, although 25000 was asked.
  EXPECT_THAT(shares({25000, true}), ElementsAre(3000, 2500, 4500));
  EXPECT_THAT(shares({3000, false}), testing::AnyOf(ElementsAre(1200, 900, 900), ElementsAre(1500, 450, 1050)));
  EXPECT_THAT(shares({500, true})[0], testing::AllOf(testing::Ge(300), testing::Lt(600)));
}

TEST_F(PvpRules, RowsAreNumberedFromThePlayersRankOrAnEstimateOfIt) {
  using Rows = std::vector<io::RankingUserItem>;
  const auto row = [](const char* id, int attack, int top = 0) {
    return io::RankingUserItem{.userid = id, .attack = attack, .top = top};
  };
  // The player's own row gives the rank directly. Without it the distance to the top is measured
  // by the gap between rows: 300 points at 10 a place give 30, at 5 they give 60. Two equal rows
  // have no gap to divide by, and the last pair lies further apart than an int can hold.
  const std::pair<Rows, int> cases[] = {
      {{row("a", 1000), row("me", 700, 7)}, 7},
      {{row("a", 1000), row("b", 990)}, 30},
      {{row("a", 1000), row("b", 995)}, 60},
      {{row("a", 1000), row("b", 1000)}, 30},
      {{row("a", 1000)}, 40},
      {{row("a", INT_MAX), row("b", INT_MIN)}, 30},
  };
  for (const auto& [best, rank] : cases) {
    io::RankingApiResultOb ranking{1, best, {row("x", 800), row("me", 700), row("y", 600)}};
    checkRankinListUser(ranking, "me");
    // The player is the middle one of three rows, so his neighbours show the rank that was worked
    // out for him.
    EXPECT_EQ(ranking.dataOfUser.front().top, rank - 1);
    EXPECT_EQ(ranking.dataOfUser.back().top, rank + 1);
  }
}

TEST_F(PvpRules, ATroopThatCouldNotFightIsRefusedAtLoad) {
  for (const char* fields :
       {R"("moveSets": [])", R"("impactSounds": [])", R"("stats": {"health": 0})", R"("stats": {"attackSpeed": 0})",
        R"("stats": {"attackSpeed": 0.1})", R"("moveSets": [{"attackAnimation": "Attack", "hitTime": 0}])"}) {
    EXPECT_ANY_THROW(build(fmt::format(R"({{"template": "Pvp/Troops/Swordsman", "PVPMeleeTroop": {{{}}}}})", fields)))
        << fields;
  }
  // The same template with a sound value loads, which shows that the refusals above come from the
  // fields and not from the form of the JSON.
  EXPECT_NO_THROW(build(R"({"template": "Pvp/Troops/Swordsman", "PVPMeleeTroop": {"stats": {"health": 1}}})"));
}

} // namespace
} // namespace brixo::ZAV::PVP
