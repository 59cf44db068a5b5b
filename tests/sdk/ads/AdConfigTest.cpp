/*
 * Checks how ad configuration texts are parsed, stored and copied, and how placement lines become
 * ordered lists of ad units. The AdConfig tests load a record from the player prefs, feed it texts
 * or JSON, and load it again where the stored form matters. The AdPlacements tests fill a
 * PlacementBook with lines made of placement names, a number and units, and look records up by
 * name. Much of the input is damaged on purpose, to fix which items are dropped, which defaults
 * stay and which errors are thrown.
 */
#include "base/Text.h"
#include "platform/Settings.h"
#include "sdk/ads/adapter/PlacementBook.h"
#include "sdk/ads/config/ObjectAdsCf.h"
#include "sdk/ads/config/PlacementRules.h"
#include "sdk/core/SessionClock.h"
#include "support/EngineTest.h"

namespace brixo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct AdConfig : EngineTest {
  static ObjectAdsCf stored() {
    ObjectAdsCf loaded;
    loaded.loadFromPlayerPrefs();
    return loaded;
  }

  Settings builtIn{"settings.json"};
  // Declared before cf, so that the settings are in place when stored() loads the record.
  Provided<Settings> provided{builtIn};
  ObjectAdsCf cf = stored();
};

TEST_F(AdConfig, AStepTextReplacesOnlyTheGroupsThatItHas) {
  // Both lists start as {1} and {2}. In the second case "x", the gap and "1.5" are dropped, while
  // " +9" counts as 9. In the third the later "re:" wins. An empty "cir:" clears its list, but a
  // missing one leaves it.
  const std::pair<std::string, StepShow> cases[] = {{"cir:6,0#re:0,10", {{6, 0}, {0, 10}}},
                                                    {"cir:6,x,, +9,1.5", {{6, 9}, {2}}},
                                                    {"re:10#re:11", {{1}, {11}}},
                                                    {"cir:", {{}, {2}}},
                                                    {"#", {{1}, {2}}}};
  for (const auto& [step, expected] : cases) {
    StepShow lists{{1}, {2}};
    lists.parSerStep(step);
    EXPECT_EQ(lists, expected) << step;
  }
}

TEST_F(AdConfig, BadItemsOfALevelListAreDropped) {
  cf.parserIntervalnumoverShow("1,10,2;10,5,3;5,5,1;20,50,x;30,40,-1;;1,10;60,99,0", false);
  // A value of 0 is valid, so 60,99,0 stays. Among those dropped are a reversed range (10,5,3), a
  // value of -1, one that is no number, and items with fewer than three parts.
  EXPECT_EQ(cf.listIntervaltoString(cf.clListIntervalShow), "1,10,2;60,99,0");
  cf.parserFullStepLevelShow("1;10;cir:6#re:0&5;30;cir:8,6&31;40&41;50;x");
  // Level 10 lies in both 1 to 10 and 5 to 30, and the earlier range wins. Level 11 is left to the
  // second. The ranges without a usable step text are not kept, hence a size of 2.
  EXPECT_EQ(cf.GetStepLevelShowfull(10)->fullStep.toDataString(), "cir:6#re:0");
  EXPECT_EQ(cf.GetStepLevelShowfull(11)->fullStep.toDataString(), "cir:8,6");
  EXPECT_EQ(cf.fullListStepLevelShow.size(), 2);
}

TEST_F(AdConfig, DamagedStoredTextsLeaveTheDefaults) {
  prefs().setText("cf_fullrw", "3,2,5");
  prefs().setText("cf_step_banner", "cir:#re:");
  prefs().setText("cf_special_data", R"([7,{"start":1,"end":"x"}])");
  prefs().setText("cf_full_dayactive", "0;0;0;0;0;0;0;0&junk");
  cf = stored();
  // The text has too few numbers, so none of them is taken: the 3 does not become the type.
  EXPECT_EQ(cf.fullRwType, -1);
  EXPECT_EQ(cf.fullRwDeltatime, 240);
  EXPECT_THAT(cf.bnStepShowCircle, ElementsAre(6));
  EXPECT_EQ(cf.listSpecialShow.size(), 1);
  EXPECT_THAT(cf.cfDayActiveCon, IsEmpty());
}

TEST_F(AdConfig, ConditionsComeBackAsTheyWereStored) {
  // Day 8 lies in the range 7 to 9, the second one under the key. That range alone is what
  // getDayImpact() returns below.
  sessionClock().activeDay = 8;
  cf.parserDayActive(JsonValue::parse(R"({"1,3;7,9;5,3": {"dtShow": 45, "dCall": "2", "full": "cir:6#re:0"}})"));
  cf.parSerSpecial(JsonValue::parse(R"({"type": 1, "data": [{"start": 0, "end": 600, "gift": "cir:\"6"}]})"));
  // The missing delta is written as 0, and the quotation mark in the gift text has to be escaped
  // to survive the second parsing.
  EXPECT_EQ(cf.specialData, R"([{"start":0,"end":600,"delta":0,"gift":"cir:\"6"}])");
  cf.saveAllConfig();
  const ObjectAdsCf again = stored();
  EXPECT_EQ(again.cfDayActiveCon, cf.cfDayActiveCon);
  EXPECT_EQ(again.getDayImpact()->toString(), "7;9;45;2;full:cir:6#re:0");
  EXPECT_EQ(again.listSpecialShow.at(0).stepGift, "cir:\"6");
}

TEST_F(AdConfig, RemovedConditionsStayAway) {
  sessionClock().activeDay = 1;
  cf.parserDayActive(JsonValue::parse(R"({"1,3": {"dtShow": 9999999999}})"));
  // 9999999999 does not fit an int and is held at the largest one instead of wrapping round.
  EXPECT_EQ(cf.getDayImpact()->deltaTime, std::numeric_limits<int>::max());
  // Copying a record onto itself must not empty the lists it is reading from.
  cf.coppyFromOther(cf);
  EXPECT_NE(cf.getDayImpact(), nullptr);
  cf.parserDayActive(JsonValue::parse(R"({"4,6": {}})"));
  // The new ranges replace the old ones, and day 1 is outside 4 to 6.
  EXPECT_EQ(cf.getDayImpact(), nullptr);

  ObjectAdsCf region("vn");
  for (ObjectAdsCf* record : {&cf, &region}) record->parSerSpecial(JsonValue::parse(R"({"data": [{"end": 5}]})"));
  // JSON without data removes the region's conditions. The copy must carry that removal over to
  // cf, which still has its own, yet leave cf's country code alone.
  region.parSerSpecial(JsonValue::parse("{}"));
  cf.coppyFromOther(region);
  EXPECT_THAT(cf.listSpecialShow, IsEmpty());
  EXPECT_EQ(cf.countrycode, "default");
}

TEST_F(AdConfig, OnlyTheFirstNameOfARuleTakesItsValuesAndAnErrorKeepsWhatWasRead) {
  PlacementRules rules;
  // Asking with 7 makes a record with that flag. Asking with -1, as below, makes none, so an
  // unknown name gives null.
  rules.getCfAdsPlacement("old", 7);
  rules.parserConfigAdsPlacement(R"({"a,,b,old": {"flag": 1, "lv": "3"}, "c": 5, "d": {}})");
  EXPECT_EQ(rules.getCfAdsPlacement("b", -1)->lvStart, 3);
  // The rule names "old" as well, but that record existed before and keeps its 7. The 5 under "c"
  // ends the reading, so "d" behind it is not reached.
  EXPECT_EQ(rules.getCfAdsPlacement("old", -1)->flagShow, 7);
  EXPECT_EQ(rules.getCfAdsPlacement("d", -1), nullptr);
}

using AdPlacements = EngineTest;

TEST_F(AdPlacements, AReplacingLineReordersTheUnitsAndKeepsTheirState) {
  PlacementBook book;
  book.addAdPlacement(book.dicPLFull, "full_default;x;full_win,0,unitX;;unitY;unitZ;unitX;abc", false);
  // There is no full_other, so this is the default record. It is held across the replacing line
  // below, which has to change it in place.
  const FullRecord record = book.getPlFull("full_other", false);
  record->setStatusLoad("unitZ", true);
  book.addAdPlacement(book.dicPLFull, "full_default,1,unitZ;unitW", true);
  // The line's own units come first, then those it no longer names, in their old order. The
  // repeated unitX counts once, and unitZ is still loaded.
  EXPECT_THAT(record->adECPM.ids(), ElementsAre("unitZ", "unitW", "unitX", "unitY"));
  EXPECT_TRUE(record->isHighAdLoaded());

  book.addAdPlacement(book.dicPLFull, "full_short,0,units", true);
  EXPECT_THROW(book.addAdPlacement(book.dicPLFull, "full_new,1x,unitX;unitY", true), text::NumberError);
  // Neither the line for full_short nor the one whose number is unreadable ("1x") leaves a record
  // behind.
  EXPECT_EQ(book.dicPLFull.size(), 2);
}

/// The ids "unit<from>" to "unit<to - 1>".
std::vector<std::string> unitIds(int from, int to) {
  std::vector<std::string> ids;
  for (int number = from; number < to; ++number) ids.push_back(fmt::format("unit{}", number));
  return ids;
}

TEST_F(AdPlacements, AListKeepsItsHighestUnitsUpToItsBoundAndSaysSoOnce) {
  constexpr int most = AdECPMs::most;
  PlacementBook book;
  book.addAdPlacement(book.dicPLNtFull, "full_default;full_win,-1," + text::join(unitIds(0, 10'000), ";"), false);
  EXPECT_EQ(book.getPlNtFull("default", false)->adECPM.ids(), unitIds(0, most));
  EXPECT_EQ(book.getPlNtFull("win", false)->adECPM.ids(), unitIds(0, most));

  // A replacing line's own units come first, and those that it no longer names follow while there is room.
  book.addAdPlacement(book.dicPLNtFull, "full_default,-1,fresh;unit5", true);
  std::vector<std::string> replaced = {"fresh", "unit5"};
  for (const std::string& id : unitIds(0, most)) {
    // With a bound of 30 this gives fresh, unit5, unit0 to unit4 and unit6 to unit28; unit29 no
    // longer fits.
    if (id != "unit5" && replaced.size() < most) replaced.push_back(id);
  }
  EXPECT_EQ(book.getPlNtFull("default", false)->adECPM.ids(), replaced);

  // The second list of a format that keeps two ads, and a network's only placement, are held alike.
  AdECPMs second;
  second.listFromDstring(text::join(unitIds(0, 100), "|"), '|');
  EXPECT_EQ(second.ids(), unitIds(0, most));
  PlacementBook::setOnlyPlacement(book.dicPLFull, "full_default", text::join(unitIds(0, 100), ";"));
  EXPECT_EQ(book.getPlFull("default", false)->adECPM.ids(), unitIds(0, most));
  // Several lists went over the bound above, yet the log has one line.
  EXPECT_THAT(traced.lines("log"), Contains(HasSubstr("more than 30 units keeps its first 30")).Times(1));
}

TEST_F(AdPlacements, ALookupFallsBackAndAShowTakesTheLastLoaded) {
  PlacementBook book;
  book.addAdPlacement(book.dicPLNtFull, "full_default;full_2_default;full_a;full_b,-1,unit-1", false);
  book.addAdPlacement(book.dicPLOpenAd, "openad_default;openad_splash,-1,unit-2", false);
  EXPECT_EQ(book.getPlOpenAd("full_splash")->placement, "openad_splash");
  EXPECT_EQ(book.getPlNtFull("a", true)->placement, "full_a");
  // A name with "full_2_" falls back to that group's own default, not to full_default.
  EXPECT_EQ(book.getPlNtFull("full_2_a", false)->placement, "full_2_default");
  for (const char* name : {"a", "b"}) book.getPlNtFull(name, false)->isloaded = true;
  // With true, a loaded record is wanted. The default is not loaded, so the last loaded one, b,
  // stands in; a is loaded itself and is returned as asked.
  EXPECT_EQ(book.getPlNtFull("default", true)->placement, "full_b");
  EXPECT_EQ(book.getPlNtFull("a", true)->placement, "full_a");
  EXPECT_EQ(book.getPlGift("gift_a"), nullptr);
}

} // namespace
} // namespace brixo
