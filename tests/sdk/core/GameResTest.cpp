/*
 * Checks the stored amounts and levels of the player: what is read when a preference is missing or
 * unusable, how a change is limited to the range from 0 to INT_MAX, and when it is stored,
 * reported over HTTP and passed to a callback. The tests write raw preferences, go through GameRes
 * and then look at the preferences again, so the key names are part of what is checked.
 */
#include <fmt/format.h>

#include <climits>

#include "engine/storage/Preferences.h"
#include "sdk/core/GameRes.h"
#include "support/AppTest.h"

namespace brixo {
namespace {

using GameResTest = AppTest;
using testing::ElementsAre;
using enum RES_type;

TEST_F(GameResTest, EveryLevelGainedCountsTowardsTheCommonOne) {
  // An unstored level counts as 1. This call lifts both Normal and Common to 2, and the next one
  // lifts Common alone to 3.
  GameRes::IncreaseLevel(Level_type::Normal);
  GameRes::IncreaseLevel(Level_type::Common);
  play("expect pref game_res_lv_normal 2\nexpect pref game_res_lv_cm 3\nexpect not stored game_res_lv_common");
  EXPECT_EQ(GameRes::GetLevel(Level_type::Tower), 1);

  play("pref game_res_level int 7");
  // The old level replaces the Normal one and leaves Common alone, which is what the empty name
  // reads.
  GameRes::transLevelOld2New();
  EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 7);
  EXPECT_EQ(GameRes::GetLevel(""), 3);
}

TEST_F(GameResTest, AMissingAmountStoresOnlyADefaultOtherThanZero) {
  EXPECT_EQ(GameRes::getRes(GOLD, 0), 0);
  // A default other than zero is written by the read itself, so later reads find it stored.
  EXPECT_EQ(GameRes::getRes(GEM, 5), 5);
  play("expect not stored game_res_gold\nexpect pref game_res_gem 5");
}

TEST_F(GameResTest, AnAmountOrALevelThatTheGameNeverStoresCountsAsAbsentAndIsMended) {
  const std::pair<std::string, std::string> cases[] = {
      {"game_res_gold int -1", "holds -1, which is below 0, the least that it may hold"},
      {"game_res_gold int -100000234", "holds -100000234, which is below 0, the least that it may hold"},
      {"game_res_gold text 5000", "holds the text \"5000\" where a whole number is read"},
      {"game_res_gold float 5000", "holds the real number 5000 where a whole number is read"},
      {"game_res_lv_normal int -1", "holds -1, which is below 0, the least that it may hold"},
      {"game_res_lv_survival text 9", "holds the text \"9\" where a whole number is read"},
  };
  play("start");
  for (const auto& [stored, held] : cases) {
    const std::string key = stored.substr(0, stored.find(' '));
    play("mark\n pref " + stored);
    // The first 12 characters are game_res_lv_, so the rest is the name of the level, such as
    // normal.
    const int read = key == "game_res_gold" ? GameRes::getRes(GOLD) : GameRes::GetLevel(key.substr(12));
    EXPECT_EQ(read, key == "game_res_gold" ? 0 : 1) << stored;
    EXPECT_THAT(traced("log", "The preference "),
                ElementsAre(testing::EndsWith(fmt::format("The preference {} {}; it counts as absent", key, held))))
        << stored;
    // The read removes the unusable entry, so a gold amount added afterwards starts from 0 and not
    // from the broken value.
    EXPECT_FALSE(prefs().has(key)) << stored;
  }
  GameRes::AddRes(GOLD, 1000);
  EXPECT_EQ(GameRes::getRes(GOLD), 1000);
}

TEST_F(GameResTest, OverspendingStoresZeroAndReportsTheWholeSum) {
  play("pref game_res_gold int 30\nstart");
  std::pair<int, int> heard;
  // This only asks: 30 - 31 is below 0, so the answer is no, and the 30 stays for the next call.
  EXPECT_FALSE(GameRes::isAddRes(GOLD, -31));
  // 30 - 50 gives -20. The callback and the report receive that number, while the preference stops
  // at 0.
  EXPECT_FALSE(GameRes::AddRes(GOLD, -50, {.desUpdate = "fine", .cbAddRes = [&](int from, int to) {
                                             heard = {from, to};
                                           }}));
  EXPECT_EQ(heard, std::pair(30, -20));
  EXPECT_EQ(GameRes::getRes(GOLD), 0);
  EXPECT_THAT(text::percentDecode(traced("http", "/logResource?").at(0)),
              testing::EndsWith(R"({"level":1,"flowType":"sink","itemType":"gold","itemId":1,"currency":"gold",)"
                                R"("amount":-50,"valueBefore":30,"valueAfter":-20,"dictionaryDetail":"fine"})"));
}

TEST_F(GameResTest, AFortuneStopsAtTheLargestAmount) {
  // One below the limit, so adding 1000 in plain int would overflow; the sum must stop at INT_MAX.
  prefs().setInt("game_res_gold", INT_MAX - 1);
  EXPECT_TRUE(GameRes::isAddRes(GOLD, 1000));
  EXPECT_TRUE(GameRes::AddRes(GOLD, 1000));
  EXPECT_EQ(GameRes::getRes(GOLD), INT_MAX);
}

TEST_F(GameResTest, ADelayedChangeIsKeptAtOnceAndOnlyItsCallbackWaitsForGameTime) {
  play("start");
  std::vector<std::pair<int, int>> heard;
  const auto hear = [&](int from, int to) { heard.emplace_back(from, to); };
  frameClock().timeScale = 0;
  EXPECT_TRUE(GameRes::AddRes(GOLD, 100, {.desUpdate = "Win", .delayTime = 0.5f, .cbAddRes = hear}));
  // The amount goes from 100 to 0 here and then to 7, all before any game time has passed. The
  // three reports are sent at once as well.
  EXPECT_TRUE(GameRes::AddRes(GOLD, -500, {.delayTime = 0.5f}));
  EXPECT_TRUE(GameRes::AddRes(GOLD, 7, {.delayTime = 0.1f, .cbAddRes = hear}));
  play("expect pref game_res_gold 7\nexpect count http /logResource? 3\nwait 1");
  EXPECT_TRUE(heard.empty());
  frameClock().timeScale = 1;
  // After 0.2 seconds only the delay of 0.1 is over, so the change made last is heard first. The
  // other callback, due at 0.5, follows after 0.6 and still reports the amounts of its own change,
  // 0 and 100.
  play("wait 0.2");
  EXPECT_THAT(heard, testing::ElementsAre(std::pair(0, 7)));
  play("wait 0.4");
  EXPECT_THAT(heard, testing::ElementsAre(std::pair(0, 7), std::pair(0, 100)));
}

} // namespace
} // namespace brixo
