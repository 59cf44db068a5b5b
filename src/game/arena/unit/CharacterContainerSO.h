#pragma once

#include "engine/content/ContentReader.h"
#include "game/arena/unit/Character.h"

namespace brixo::ZAV {

/// The unit table: the templates of all kinds, in ascending order of power from 1.
class CharacterContainerSO {
public:
  Characters container;

  /// Refuses a table that cannot show every power, or one that would overfill a spawn point.
  static CharacterContainerSO fromContent(const ContentReader& reader);

  /// The strongest kind within that power. Below the first kind it answers the last.
  Ref<Character> GetCharacterByPower(int power) const;
  /// The kinds that show a power, largest first.
  Characters split(int power) const;

private:
  std::vector<int> powers;
};

/// The game's unit table.
const CharacterContainerSO& characterContainer();

} // namespace brixo::ZAV
