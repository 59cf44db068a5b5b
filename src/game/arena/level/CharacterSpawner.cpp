/*
 * Starts with one unit of power 1 and puts down a new batch once listCharacter is empty. Units are
 * told their spawner, and RemoveCharacter takes them off its list. A running match also raises the
 * brackets every 12 seconds.
 */
#include "game/arena/level/CharacterSpawner.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/content/Register.h"
#include "game/arena/CameraController.h"
#include "game/arena/team/TeamRules.h"
#include "game/arena/unit/CharacterContainerSO.h"
#include "game/arena/unit/CharacterFactory.h"
#include "game/common/GameFlow.h"

namespace brixo::ZAV {
namespace {

/// A draw from 0 to 1 falls into the first bracket whose bound lies above it, or else into the tenth.
constexpr std::array bracketBounds{0.25f, 0.45f, 0.6f, 0.75f, 0.85f, 0.9f, 0.935f, 0.97f, 0.995f};

} // namespace

REGISTER_COMPONENT(CharacterSpawner);

void CharacterSpawner::Initialize() { put(*characterContainer().GetCharacterByPower(1), {}); }

void CharacterSpawner::onUpdate() {
  if (GameFlow::gameState == GameState::RUNNING) {
    matchTime += frameTime();
    if (matchTime >= rateShiftTime) {
      ShiftUp();
      rateShiftTime += 12;
    }
    refill();
  }
  if (GameFlow::gameState == GameState::LOBBY) refill();
}

void CharacterSpawner::refill() {
  if (isAvailable()) return;
  // Counts only while the spot is empty, so a batch comes three seconds or more after the last one
  // is gone. If the spot is in view by then, the timer stays spent and the batch appears in the
  // first frame unseen.
  timer -= frameTime();
  if (timer > 0) return;
  const bool isWatched = CameraController::Instance()->CheckVisibleOnCamera(node().position().xy());
  if (isWatched && GameFlow::gameState != GameState::LOBBY) return;
  Spawn();
  timer = 3;
}

void CharacterSpawner::ShiftUp() {
  // Stops at 41, where the tenth bracket is 41 + 9 = 50.
  if (lowestBracket + std::ssize(bracketBounds) < highestBracket) ++lowestBracket;
}

void CharacterSpawner::Spawn() {
  static const std::vector<Vec2> formationSlot = hexagonalSlots(largestBatch, 5);
  // A draw of 0.5 passes 0.25 and 0.45 and lands at index 2, so at the start it asks for a power
  // of 3.
  const auto bracket = std::ranges::upper_bound(bracketBounds, rng().value()) - bracketBounds.begin();
  const Characters batch = characterContainer().split(lowestBracket + static_cast<int>(bracket));
  // The slot index isn't checked, so a batch must not exceed largestBatch.
  for (size_t k = 0; k < batch.size(); ++k) put(*batch[k], formationSlot[k] * 1.3f);
}

void CharacterSpawner::put(const Character& kind, Vec2 offset) {
  Character& unit = CharacterFactory::SpawnCharacter(kind, node().position().xy() + offset);
  unit.FreeDom();
  unit.SetSpawner(this);
  listCharacter.emplace_back(unit);
}

} // namespace brixo::ZAV
