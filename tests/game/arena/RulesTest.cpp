/*
 * Checks the rules that need no running match, and the content tables against what those rules
 * rely on. The first tests call plain functions and small classes with exact numbers. The
 * ArenaContent tests load units, levels and modules through the engine's reader, expect broken
 * ones to be refused and go through the real maps one by one.
 */
#include <climits>
#include <set>

#include "game/arena/CameraController.h"
#include "game/arena/level/Deck.h"
#include "game/arena/level/LevelContainerSO.h"
#include "game/arena/level/LevelObject.h"
#include "game/arena/level/ModuleObject.h"
#include "game/arena/level/SurvivalClock.h"
#include "game/arena/team/TeamRules.h"
#include "game/arena/unit/CharacterContainerSO.h"
#include "support/EngineTest.h"

namespace brixo::ZAV {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The result holds indices into the table, not powers: 7 is 4 + 2 + 1, hence 2, 1, 0, and 20 is 8
// + 8 + 4. A power of 0 needs no units.
TEST(TeamRules, SplitsAPowerLargestFirst) {
  const std::array table{1, 2, 4, 8};
  EXPECT_THAT(splitPower(7, table), ElementsAre(2, 1, 0));
  EXPECT_THAT(splitPower(20, table), ElementsAre(3, 3, 2));
  EXPECT_THAT(splitPower(0, table), ElementsAre());
}

TEST(TeamRules, PacksAFormationAroundItsLeader) {
  EXPECT_THAT(formationSlots(1), ElementsAre(Vec2{-0.5f, 0}));
  EXPECT_THAT(formationSlots(3), ElementsAre(Vec2{-0.5f, 0}, Vec2{0.5f, 0}, Vec2{-1.5f, 0}));
  // Slots depend on the size of the whole team: the third is at the left end in a team of three,
  // but below the middle in one of seven.
  EXPECT_THAT(formationSlots(7), ElementsAre(Vec2{-0.5f, 0}, Vec2{0.5f, 0}, Vec2{0, -1}, Vec2{0, 1}, Vec2{-1, -1},
                                             Vec2{-1, 1}, Vec2{-1.5f, 0}));
  for (int count = 0; count < 100; ++count) EXPECT_EQ(std::ssize(formationSlots(count)), count);
}

TEST(TeamRules, APercentageCostsAtLeastOneAndNeverWraps) {
  // Costs are rounded down but never below 1 unless the percentage is 0: 10 percent of 5 costs 1
  // and of 35 costs 3. Multiplying INT_MAX by 20 does not fit an int, so the last case needs wider
  // arithmetic.
  for (const auto [percent, power, cost] : {std::array{10, 5, 1}, {10, 35, 3}, {0, 35, 0}, {20, INT_MAX, 429496729}}) {
    EXPECT_EQ(damageAmount({.damage = percent, .damageType = DamageType::PERCENTAGE}, power), cost);
  }
}

// Half the view is 9 by 18, which in bounds of 50 either way leaves 41 sideways and 32 upwards.
// Half a unit beyond that is let through unchanged, while more is pulled back. Downwards the limit
// lies 3 units further out, at -35.
TEST(CameraLimits, TolerateALittleAndThenPullBack) {
  const auto aim = [](Vec2 desired) { return CameraController::keepWithin({-50, -50, 100, 100}, desired, {18, 36}); };
  EXPECT_EQ(aim({-41.5f, 32.5f}), (Vec2{-41.5f, 32.5f}));
  EXPECT_EQ(aim({-47, -40}), (Vec2{-41, -35}));
  EXPECT_EQ(aim({47, 40}), (Vec2{41, 32}));
}

TEST(SurvivalClock, BreaksOnceAtTheFullMinute) {
  SurvivalClock clock;
  std::vector<float> breaks;
  // The break falls at 60.5 and not yet at 61; 60.2 is still in the same second but finds it
  // already taken.
  for (const float left : {120.f, 61.f, 60.5f, 60.2f, 59.f, 0.5f}) {
    clock.timer = left;
    if (clock.takeBreak()) breaks.push_back(left);
  }
  EXPECT_THAT(breaks, ElementsAre(60.5f));
}

TEST(Deck, DealsEachOnceAndThenStartsOver) {
  Deck deck(std::vector{1, 2, 3});
  for (int round = 0; round < 2; ++round) EXPECT_EQ((std::set{deck.draw(), deck.draw(), deck.draw()}).size(), 3u);
}

using ArenaContent = EngineTest;

TEST_F(ArenaContent, RefusesAUnitTableThatCannotShowEveryPower) {
  const auto loading = [](std::string_view json) {
    // Returns a callable instead of loading at once, because the matcher has to make the call
    // itself to catch the exception.
    return [json] { ContentReader::parse(json, "units").as<CharacterContainerSO>(); };
  };
  EXPECT_THAT(loading(R"(["@Arena/Units/Scout"])"), ThrowsMessage<std::exception>(HasSubstr("power 1")));
  EXPECT_THAT(loading(R"(["@Arena/Units/Recruit"])"), ThrowsMessage<std::exception>(HasSubstr("more than 18")));
}

TEST_F(ArenaContent, RefusesAMapWithoutAWall) {
  EXPECT_THAT([&] { build(R"({"LevelObject": {}, "children": [{"AISpawner": {}}]})"); },
              ThrowsMessage<std::exception>(HasSubstr("wall")));
}

TEST_F(ArenaContent, EveryLevelHasEnemiesAwayFromThePlayerAndFeedsAllTeams) {
  const auto& maps = table<LevelContainerSO>("tables/Arena/Maps");
  for (int number = 1; number <= std::ssize(maps.levelsPath); ++number) {
    SCOPED_TRACE(number);
    const LevelObject& level = maps.GetLevel(number);
    const auto starts = level.node().allBelow<AISpawner>();
    EXPECT_THAT(starts.size(), testing::AllOf(testing::Ge(1u), testing::Le(20u)));
    // Two feeding points for each team, the player's included: 3 enemies need 8.
    EXPECT_GE(level.node().allBelow<CharacterSpawner>().size(), 2 * (starts.size() + 1));
    for (const auto& start : starts) {
      EXPECT_GT(start->node().position().xy().length(), 15);
      EXPECT_TRUE(level.mapBound().contains(start->node().position().xy()));
    }
  }
  // Numbers below the first level give the first, and one far past the last must still find a
  // level.
  EXPECT_EQ(&maps.GetLevel(-3), &maps.GetLevel(1));
  EXPECT_NO_THROW(maps.GetLevel(INT_MAX));
}

TEST_F(ArenaContent, EveryModuleStartsAQuarterOfTheSurvivalTeamsAndFeedsThem) {
  const auto& maps = table<LevelContainerSO>("tables/Arena/Maps");
  ASSERT_GE(maps.modulesPath.size(), 6u);
  for (int number = 1; number <= std::ssize(maps.modulesPath); ++number) {
    SCOPED_TRACE(number);
    const Node& module = maps.GetModuleObject(number).node();
    const size_t enemies = module.allBelow<AISpawner>().size();
    // Four modules make up a survival map, so 5 enemies in each give it at least 20.
    EXPECT_GE(enemies, 5u);
    // The menu's module has room only for what fits between the title and the buttons.
    const size_t pointsPerTeam = number == 6 ? 1 : 2;
    EXPECT_GE(module.allBelow<CharacterSpawner>().size(), pointsPerTeam * (enemies + 1));
  }
  EXPECT_EQ(&maps.GetModuleObject(0), &maps.GetModuleObject(1));
}

} // namespace
} // namespace brixo::ZAV
