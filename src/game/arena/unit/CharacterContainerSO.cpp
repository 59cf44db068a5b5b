/*
 * Holds the unit kinds beside a list of their powers and picks the kinds that stand for a given
 * power. Both lookups find an index in the powers and use it on the container, so the two lists
 * must keep the same length and order.
 */
#include "game/arena/unit/CharacterContainerSO.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/content/Register.h"
#include "game/arena/level/CharacterSpawner.h"
#include "game/arena/team/TeamRules.h"

namespace brixo::ZAV {

REGISTER_TABLE("tables/Arena/Units", CharacterContainerSO);

const CharacterContainerSO& characterContainer() { return table<CharacterContainerSO>("tables/Arena/Units"); }

CharacterContainerSO CharacterContainerSO::fromContent(const ContentReader& reader) {
  CharacterContainerSO units;
  reader.read(units.container);
  for (const auto& kind : units.container) units.powers.push_back(kind->powerPoint);
  if (units.powers.empty() || units.powers.front() != 1) reader.fail("the first unit must have power 1");
  if (!std::ranges::is_sorted(units.powers)) reader.fail("the powers must ascend");
  // Every power up to the highest bracket is split once at load, so a table whose kinds lie too
  // far apart is refused here and not in a match.
  for (int power = 1; power <= CharacterSpawner::highestBracket; ++power) {
    if (std::ssize(units.split(power)) <= CharacterSpawner::largestBatch) continue;
    reader.fail(fmt::format("power {} takes more than {} units", power, CharacterSpawner::largestBatch));
  }
  return units;
}

Ref<Character> CharacterContainerSO::GetCharacterByPower(int power) const {
  // Counts the kinds whose power is at most the one asked. With powers 1, 2 and 5, power 4 gives
  // 2, hence the kind at index 1.
  const auto within = std::ranges::upper_bound(powers, power) - powers.begin();
  return within == 0 ? container.back() : container[within - 1];
}

Characters CharacterContainerSO::split(int power) const {
  Characters kinds;
  for (const int index : splitPower(power, powers)) kinds.push_back(container[index]);
  return kinds;
}

} // namespace brixo::ZAV
