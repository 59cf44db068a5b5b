/*
 * Fixes the total and the row of shares when the prize is made, so that opening a chest only reads
 * the next share.
 */
#include "game/pvp/rules/ChestPrize.h"

#include <algorithm>
#include <array>

#include "base/Random.h"

namespace brixo::ZAV::PVP {
namespace {

/// In percent.
constexpr std::array<std::array<int, 3>, 3> prizeRate{{{30, 25, 45}, {40, 30, 30}, {50, 15, 35}}};

} // namespace

ChestPrize::ChestPrize(int prize, bool isFirstVictory) {
  // The upper end of the range is left out: a prize of 1000 or less becomes 1000 to 1999.
  totalPrize = prize > 1000 ? std::min(prize, 10000) : rng().range(1000, 2000);
  indexArray = isFirstVictory ? 0 : rng().range(1, 3);
  freeChest = isFirstVictory ? 3 : 1;
}

int ChestPrize::open() {
  // A total of 2000 with row 1 pays 800, 600 and 600. A fourth call makes `at` throw.
  const int amount = totalPrize * prizeRate[indexArray].at(chestCount++) / 100;
  if (hasFreeChest()) --freeChest;
  return amount;
}

} // namespace brixo::ZAV::PVP
