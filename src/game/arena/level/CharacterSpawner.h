#pragma once

#include "game/arena/unit/Character.h"

namespace brixo::ZAV {

/// Keeps a batch of neutral units on its spot. Once they are gathered it makes another, out of sight, and the
/// batches grow as the match goes on.
class CharacterSpawner : public Component {
public:
  static constexpr int highestBracket = 50;
  /// There are this many places around the spot.
  static constexpr int largestBatch = 18;

  Characters listCharacter;

  static constexpr auto fields() { return Fields{FIELD(listCharacter)}; }

  void Initialize();
  bool isAvailable() const { return !listCharacter.empty(); }
  void RemoveCharacter(Character& unit) { std::erase(listCharacter, Ref<Character>(unit)); }
  /// Raises all ten brackets by one.
  void ShiftUp();
  void Spawn();

private:
  void onUpdate() override;
  void refill();
  void put(const Character& kind, Vec2 offset);

  float timer = 3;
  float matchTime = 0, rateShiftTime = 12;
  /// The power of the first bracket. Each of the others is one more than the one before.
  int lowestBracket = 1;
};

} // namespace brixo::ZAV
