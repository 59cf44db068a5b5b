/*
 * Checks small value types at their edges: arithmetic at the limits of int, a map that keeps its
 * order, seeded random draws, digests and HTTP dates.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/CivilTime.h"
#include "base/Digest.h"
#include "base/Numbers.h"
#include "base/OrderedMap.h"
#include "base/Random.h"

namespace brixo {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Numbers, SaturateInsteadOfWrapping) {
  EXPECT_EQ(saturatingAdd(INT32_MAX, 1), INT32_MAX);
  // The true result, 2147483648, is one more than an int can hold.
  EXPECT_EQ(saturatingSubtract(0, INT32_MIN), INT32_MAX);
  EXPECT_EQ(saturatingMultiply(INT32_MAX, -2), INT32_MIN);
  EXPECT_EQ(truncateToInt(3e9f), INT32_MAX);
  EXPECT_EQ(truncateToInt(NAN), 0);
  // A tie goes to the even neighbour, so 2.5 gives 2 and not 3.
  EXPECT_EQ(roundToInt(2.5f), 2);
}

TEST(OrderedMap, KeepsInsertionOrderAndAddresses) {
  OrderedMap<int, int> map{{10, 1}, {3, 2}, {6, 3}};
  const int* address = map.find(6);
  // Setting a key that exists changes its value but not its place. The entry of 6 must not move in
  // memory either, though one before it is erased and one is added after it.
  map.set(10, 4);
  map.erase(3);
  map[1] = 5;
  EXPECT_FALSE(map.add(6, 9));
  EXPECT_THAT(std::vector(map.begin(), map.end()), ElementsAre(Pair(10, 4), Pair(6, 3), Pair(1, 5)));
  EXPECT_EQ(map.find(6), address);
}

TEST(Random, RepeatsForASeedAndKeepsItsBounds) {
  Random random(7), twin(7);
  EXPECT_EQ(random.uuid(), twin.uuid());
  EXPECT_NE(random.next(), Random(8).next());
  std::set<int> wholes;
  for (int draw = 0; draw < 200; ++draw) {
    // The upper bound is left out for whole numbers, so 2 never comes up.
    wholes.insert(random.range(-1, 2));
    // Bounds in reverse order are accepted: the draw lies between 1 and 3.
    EXPECT_NEAR(random.range(3.f, 1.f), 2, 1);
  }
  EXPECT_THAT(wholes, ElementsAre(-1, 0, 1));
  // An empty range gives its lower bound.
  EXPECT_EQ(random.range(4, 4), 4);
}

TEST(Digest, MatchesKnownValues) {
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(toBase64("ab?>"), "YWI/Pg==");
  EXPECT_EQ(fromBase64("YWI/Pg=="), "ab?>");
  // These lack their padding, have it in the middle, and hold a character outside the alphabet.
  for (const char* bad : {"YWI", "Y=I/Pg==", "YW!/"}) EXPECT_EQ(fromBase64(bad), std::nullopt) << bad;
}

TEST(CivilTime, ReadsOnlyRealHttpDates) {
  const auto leapDay = CivilTime::fromHttpDate("Thu, 29 Feb 2024 23:59:58 GMT");
  EXPECT_EQ(leapDay.value().unixMillis(), 1'709'251'198'000);
  // January's 31 days and 29 more make 60.
  EXPECT_EQ(leapDay->dayOfYear(), 60);
  // The weekday of the first date fits 1 March 2025, so a parser that rolls days over would accept
  // it.
  for (const char* bad : {"", "Sat, 29 Feb 2025 00:00:00 GMT", "Wed, 01 Jxn 2025 00:00:00 GMT"}) {
    EXPECT_EQ(CivilTime::fromHttpDate(bad), std::nullopt) << bad;
  }
  // One millisecond before the epoch rounds down to the second before it, not towards zero.
  EXPECT_EQ(CivilTime::fromUnixMillis(-1).httpDate(), "Wed, 31 Dec 1969 23:59:59 GMT");
}

} // namespace
} // namespace brixo
