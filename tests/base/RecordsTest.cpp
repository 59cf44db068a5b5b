/*
 * Checks how records turn into JSON and back. `Army` gathers the field kinds that need care, such
 * as an enum, a list, an optional list and an ordered map, and `Link` can point at itself. The
 * tests go from the exact text written, through lenient reading and refusals, to limits on depth.
 */
#include "base/Records.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brixo {
namespace {

// The gap in the values shows that the number is written, not the position.
enum class Rank { Low, High = 7 };

struct Troop {
  static constexpr auto fields() { return Fields{FIELD(id), FIELD(isBroken)}; }
  int id = -1;
  bool isBroken = false;
};

struct Army {
  static constexpr auto fields() {
    return Fields{FIELD(userName), FIELD(time), FIELD(speed), FIELD(rank), FIELD(troops), FIELD(spare), FIELD(counts)};
  }
  std::string userName = "nobody";
  int64_t time = 0;
  float speed = 1;
  Rank rank = Rank::Low;
  std::vector<Troop> troops;
  std::optional<std::vector<Troop>> spare;
  OrderedMap<std::string, int> counts;
};

struct Link {
  static constexpr auto fields() { return Fields{FIELD(next)}; }
  std::shared_ptr<Link> next;
};

TEST(Records, WritesEveryFieldCompactlyInDeclarationOrderAndReadsItBack) {
  // The time is 2^53 + 1, which a double cannot hold, so it must not pass through one. The key "z"
  // stands before "a" to show that the map is not sorted.
  const Army army{"a\"[", 9007199254740993, 0.1f, Rank::High, {{1, true}, {}}, std::nullopt, {{"z", 1}, {"a", 2}}};
  const std::string expected = R"({"userName":"a\"[","time":9007199254740993,"speed":0.1,"rank":7,)"
                               R"("troops":[{"id":1,"isBroken":true},{"id":-1,"isBroken":false}],)"
                               R"("spare":null,"counts":{"z":1,"a":2}})";
  EXPECT_EQ(writeRecord(army), expected);
  EXPECT_EQ(writeRecord(parseRecord<Army>(expected)), expected);
}

TEST(Records, MissingFieldsKeepTheirDefaultsAndAnEmptyListIsNotAMissingOne) {
  // An unknown field is skipped, null counts as missing, and a number may come as text.
  const auto army = parseRecord<Army>(R"({"unknown":[1],"userName":null,"time":"12","troops":[{}]})");
  EXPECT_EQ(army.userName, "nobody");
  EXPECT_EQ(army.time, 12);
  EXPECT_EQ(army.troops.at(0).id, -1);
  EXPECT_FALSE(army.spare);
  EXPECT_TRUE(parseRecord<Army>(R"({"spare":[]})").spare);
}

TEST(Records, IgnoresCaseOnlyWhenAsked) {
  // With case ignored, both "ID" and "id" fit the one field. The 2 must win, being the exact match
  // and also the later one.
  const std::string text = R"({"USERNAME":"x","Troops":[{"ID":1,"id":2,"isbroken":true}]})";
  EXPECT_EQ(parseRecord<Army>(text).userName, "nobody");
  const auto army = parseRecord<Army>(text, {.ignoreCase = true});
  EXPECT_EQ(army.userName, "x");
  EXPECT_EQ(army.troops.at(0).id, 2);
  EXPECT_TRUE(army.troops.at(0).isBroken);
}

TEST(Records, RefusesWhatDoesNotFit) {
  // The id is one above INT32_MAX, and 1e60 is beyond the range of a float.
  for (const char* bad : {"", "{", "[]", "5", R"({"troops":{}})", R"({"troops":[{"id":2147483648}]})",
                          R"({"userName":[]})", R"({"speed":1e60})"}) {
    EXPECT_THROW(parseRecord<Army>(bad), JsonError) << bad;
  }
}

TEST(Records, BrokenTextsAndNumbersStillGiveReadableJson) {
  // The byte FF is never valid UTF-8 and comes back as the replacement character. JSON has no NaN,
  // so the speed returns as its default of 1.
  const auto army = parseRecord<Army>(writeRecord(Army{.userName = "a\xFF", .speed = NAN}));
  EXPECT_EQ(army.userName, "a\uFFFD");
  EXPECT_EQ(army.speed, 1);
}

TEST(Records, BoundsTheDepthBothWays) {
  EXPECT_THROW(JsonValue::parse(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
  const auto ring = std::make_shared<Link>();
  ring->next = ring;
  EXPECT_THROW(writeRecord(*ring), JsonError);
  // The ring holds itself alive through its own `next`, so it must be broken by hand to be freed.
  ring->next.reset();
}

} // namespace
} // namespace brixo
