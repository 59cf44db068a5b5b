/*
 * Gives consecutive ranks to the rows around the player, in the order in which they already stand.
 * The player's row is the anchor, and its rank comes from the top list or from an estimate.
 */
#include "game/pvp/rules/RankNumbers.h"

#include <algorithm>
#include <vector>

#include "base/Numbers.h"
#include "base/Random.h"

namespace brixo::ZAV::PVP {
namespace {

using Rows = std::vector<io::RankingUserItem>;

/// Supposes that attack goes on falling below the top list as it does within it.
int64_t estimateRank(const Rows& best, int attack) {
  // A single row would make the divisor below 0.
  if (best.size() < 2) return 40;
  const int64_t highest = best.front().attack;
  const int64_t step = (highest - best.back().attack) / (std::ssize(best) - 1);
  // With a top attack of 10000 and a step of 100, an attack of 5000 gives rank 50. Results under
  // 30 become 30, as does a step of 0.
  return std::max<int64_t>(step == 0 ? 0 : (highest - attack) / step, 30);
}

void numberFrom(Rows& rows, int64_t first) {
  for (io::RankingUserItem& row : rows) row.top = saturate<int>(first++);
}

} // namespace

void checkRankinListUser(io::RankingApiResultOb& ranking, const std::string& me) {
  Rows& around = ranking.dataOfUser;
  const auto inTop = std::ranges::find(ranking.dataTop20, me, &io::RankingUserItem::userid);
  const bool isRanked = inTop != ranking.dataTop20.end() && inTop->top >= 1;
  const auto mine = std::ranges::find(around, me, &io::RankingUserItem::userid);
  if (mine != around.end()) {
    const int64_t rank = isRanked ? inTop->top : estimateRank(ranking.dataTop20, mine->attack);
    // If the player has rank 50 and stands third, the first row gets 48.
    numberFrom(around, rank - (mine - around.begin()));
  } else if (!isRanked) {
    // The player is in neither list, so there is no anchor and the first row gets a random number
    // from 40 to 79.
    numberFrom(around, rng().range(40, 80));
  }
}

} // namespace brixo::ZAV::PVP
