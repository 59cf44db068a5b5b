/*
 * Covers the sums of the rules, the scaling of a level to its screen, the stored levels, the
 * choice of a level by number and the refusal of bad content. The sums and the scaling are plain
 * functions checked against tables. The other tests build levels from JSON or play the stored
 * ones, and compare the running game with a solver that works on the level alone.
 */
#include <climits>
#include <set>

#include "TowerTest.h"
#include "game/tower/Framing.h"
#include "game/tower/Rules.h"
#include "game/tower/contents/BossMinigame.h"
#include "playtest/TowerPuzzle.h"

namespace brixo::Treasure {

namespace {

using namespace testing;
using TowerLevels = TowerTest;

// The winner adds the loser's number (11 against 10 gives 21), while a tie leaves 0. Losses stop
// at 0, 7 divided by 2 rounds down to 3, and a result too large for an int stays at INT_MAX.
TEST(TowerRules, TiesLoseAndNothingWraps) {
  const std::pair<int, int> cases[] = {
      {rules::afterFight(10, 10), 0},
      {rules::afterFight(11, 10), 21},
      {rules::afterLoss(7, 9), 0},
      {rules::afterDividing(7, 2), 3},
      {rules::afterDividing(7, 8), 0},
      {rules::afterFight(INT_MAX - 1, 5), INT_MAX},
      {rules::afterGain(INT_MAX, 3), INT_MAX},
      {rules::afterMultiplying(1 << 30, 2), INT_MAX},
  };
  for (const auto& [found, wanted] : cases) EXPECT_EQ(found, wanted);
}

TEST(TowerFraming, ALevelGrowsToTheNarrowerLimitAndStandsWithinItsBand) {
  const framing::Room phone{.halfWidth = 2.25f, .bottom = 0.55f, .top = 5.3f};
  const framing::Room tablet{.halfWidth = 3, .bottom = 0.55f, .top = 5.3f};
  const framing::Needs tall{.halfWidth = 1.95f, .height = 5.85f}, low{.halfWidth = 1.95f, .height = 2.05f};
  // The phone offers 5.3 - 0.55 = 4.75 of height. The tall level needs 5.85, so height decides:
  // 4.75 / 5.85. The low one is held by width, 2.15 / 1.95, where 2.15 is the half width less 0.1.
  // On the tablet both limits lie above the cap, so the cap decides.
  const struct {
    framing::Needs needs;
    framing::Room room;
    float scale;
  } cases[] = {
      {tall, phone, 4.75f / 5.85f},
      {low, phone, 2.15f / 1.95f},
      {low, tablet, framing::largest},
      {tall, {.halfWidth = 2.25f, .bottom = 0.55f, .top = 7.3f}, 2.15f / 1.95f},
  };
  for (const auto& [needs, room, scale] : cases) {
    const framing::Placement placed = framing::place(needs, room);
    EXPECT_NEAR(placed.scale, scale, 1e-4f);
    EXPECT_GE(placed.ground, room.bottom);
    EXPECT_LE(placed.ground + placed.scale * needs.height, room.top + 1e-4f);
  }
}

TEST_F(TowerLevels, EachIsAPuzzleThatTheAutoplayerWinsAsTheSolverForetells) {
  enter();
  const int count = static_cast<int>(game().levelContainer->levels.size());
  ASSERT_GE(count, 30);
  for (int number = 1; number <= count; ++number) {
    SCOPED_TRACE(number);
    const CastleLevel& level = *game().currentLevel;
    // The solver must read the level before the autoplayer uses up its contents.
    const playtest::TowerPuzzle puzzle(level, level.healthStart);
    ASSERT_TRUE(puzzle.solution());
    EXPECT_TRUE(number < 4 || puzzle.canBeLost());

    play("autoplay 150\nexpect shown XTWinUI");
    // A beaten boss adds its number to the hero's, which the solver's best result leaves out.
    EXPECT_EQ(hero().healthPoint(), puzzle.bestHealth() + (level.bossMinigame ? level.bossMinigame->healthPoint : 0));
    ASSERT_EQ(TreasureAdventure::level, number + 1);
    game().LoadLevel();
  }
}

TEST_F(TowerLevels, TheSolverSeesALevelThatCannotBeWonAndOneThatCannotBeLost) {
  // From 5 the hero beats 4 and then ties with 9, or falls to 9 at once. From 10 he wins in either
  // order.
  load(5, {tower({room({guardian(4)}), room({guardian(9)})})});
  EXPECT_FALSE(playtest::TowerPuzzle(*game().currentLevel, 5).solution());
  EXPECT_FALSE(playtest::TowerPuzzle(*game().currentLevel, 10).canBeLost());
}

TEST_F(TowerLevels, TheStoredNumberChoosesTheLevel) {
  enter();
  LevelContainerSO five;
  for (int health = 1; health <= 5; ++health) {
    // Each level starts with its own number as health, so the hero's health tells which one was
    // loaded.
    five.levels.emplace_back(levelOf(health, {tower({room({potion(1)})})}));
  }
  const auto played = [&](int stored) {
    std::set<int> seen;
    TreasureAdventure::level = stored;
    for (int draw = 0; draw < 40; ++draw) {
      game().LoadLevel();
      seen.insert(hero().healthPoint());
    }
    return seen;
  };
  game().levelContainer = &five;
  EXPECT_THAT(played(5), ElementsAre(5));
  EXPECT_THAT(played(-3), ElementsAre(1));
  // Past the last level the draw falls among the first three, while the event and the stored
  // number keep 31.
  EXPECT_THAT(played(31), ElementsAre(1, 2, 3));
  play("expect seen event tower_level_031_play\nexpect pref KS 31");
  game().isTest = true;
  // The test number counts from 0, so 3 gives the fourth level. 5 is past the end, and the stored
  // number decides again.
  game().lvTest = 3;
  EXPECT_THAT(played(2), ElementsAre(4));
  game().lvTest = 5;
  EXPECT_THAT(played(2), ElementsAre(2));
}

TEST_F(TowerLevels, UnsoundContentIsRefused) {
  const std::string looseKey = tower({room({R"({"template": "Tower/Contents/Key"})"})});
  const std::pair<std::string, std::string> cases[] = {
      {trap(0), "above 0"},
      {R"({"CastleLevel": {}, "children": [)" + looseKey + "]}", "must open one room"},
      {R"({"HouseLevel": {}, "children": [)" + tower({room({potion(1)})}) + "]}", "must be a house"},
      {R"({"template": "Tower/Guardians/Orc", "EnemyCharacter": {"moveSets": []}})", "needs a move"},
  };
  for (const auto& one : cases) {
    EXPECT_THAT([&] { build(one.first); }, ThrowsMessage<std::exception>(HasSubstr(one.second)));
  }
}

} // namespace

} // namespace brixo::Treasure
