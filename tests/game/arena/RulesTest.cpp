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

TEST(TeamRules, SplitsAPowerLargestFirst) {
  const std::array table{1, 2, 4, 8};
  EXPECT_THAT(splitPower(7, table), ElementsAre(2, 1, 0));
  EXPECT_THAT(splitPower(20, table), ElementsAre(3, 3, 2));
  EXPECT_THAT(splitPower(0, table), ElementsAre());
}

TEST(TeamRules, PacksAFormationAroundItsLeader) {
  EXPECT_THAT(formationSlots(1), ElementsAre(Vec2{-0.5f, 0}));
  EXPECT_THAT(formationSlots(3), ElementsAre(Vec2{-0.5f, 0}, Vec2{0.5f, 0}, Vec2{-1.5f, 0}));
  EXPECT_THAT(formationSlots(7), ElementsAre(Vec2{-0.5f, 0}, Vec2{0.5f, 0}, Vec2{0, -1}, Vec2{0, 1}, Vec2{-1, -1},
                                             Vec2{-1, 1}, Vec2{-1.5f, 0}));
  for (int count = 0; count < 100; ++count) EXPECT_EQ(std::ssize(formationSlots(count)), count);
}

TEST(TeamRules, APercentageCostsAtLeastOneAndNeverWraps) {
  for (const auto [percent, power, cost] : {std::array{10, 5, 1}, {10, 35, 3}, {0, 35, 0}, {20, INT_MAX, 429496729}}) {
    EXPECT_EQ(damageAmount({.damage = percent, .damageType = DamageType::PERCENTAGE}, power), cost);
  }
}

TEST(CameraLimits, TolerateALittleAndThenPullBack) {
  const auto aim = [](Vec2 desired) { return CameraController::keepWithin({-50, -50, 100, 100}, desired, {18, 36}); };
  EXPECT_EQ(aim({-41.5f, 32.5f}), (Vec2{-41.5f, 32.5f}));
  EXPECT_EQ(aim({-47, -40}), (Vec2{-41, -35}));
  EXPECT_EQ(aim({47, 40}), (Vec2{41, 32}));
}

TEST(SurvivalClock, BreaksOnceAtTheFullMinute) {
  SurvivalClock clock;
  std::vector<float> breaks;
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
    return [json] { ContentReader::parse(json, "units").as<CharacterContainerSO>(); };
  };
  EXPECT_THAT(loading(R"(["@Arena/Units/Scout"])"), ThrowsMessage<std::exception>(HasSubstr("power 1")));
  EXPECT_THAT(loading(R"(["@Arena/Units/Recruit"])"), ThrowsMessage<std::exception>(HasSubstr("more than 18")));
}

TEST_F(ArenaContent, RefusesAMapWithoutAWall) {
  EXPECT_THAT([&] { build(R"({"LevelObject": {}, "children": [{"AISpawner": {}}]})"); },
              ThrowsMessage<std::exception>(HasSubstr("wall")));
}

TEST_F(ArenaContent, EveryMapHasEnemiesAndFeedsThem) {
  const auto& maps = table<LevelContainerSO>("tables/Arena/Maps");
  const auto check = [](const Node& map, size_t leastEnemies, size_t pointsPerTeam) {
    const size_t enemies = map.allBelow<AISpawner>().size();
    EXPECT_GE(enemies, leastEnemies) << map.name;
    EXPECT_GE(map.allBelow<CharacterSpawner>().size(), pointsPerTeam * (enemies + 1)) << map.name;
  };
  for (int number = 1; number <= std::ssize(maps.levelsPath); ++number) check(maps.GetLevel(number).node(), 1, 2);
  for (int number = 1; number <= std::ssize(maps.modulesPath); ++number)
    check(maps.GetModuleObject(number).node(), 5, 1);
  EXPECT_EQ(&maps.GetLevel(-3), &maps.GetLevel(1));
  check(maps.GetLevel(INT_MAX).node(), 1, 2);
}

} // namespace
} // namespace brixo::ZAV
