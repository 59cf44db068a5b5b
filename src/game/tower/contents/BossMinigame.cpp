/*
 * Shows the final boss's number and works out the hero's health after taking it.
 */
#include "game/tower/contents/BossMinigame.h"

#include "engine/content/Register.h"
#include "game/common/AudioManager.h"
#include "game/tower/Rules.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/fighters/EnemyCharacter.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(BossMinigame);

void BossMinigame::Initialize(TreasureAdventure& adventure) {
  manager = adventure;
  enemyCharacter->Initialize();
  hpText->text = std::to_string(healthPoint);
  isActive = true;
}

int BossMinigame::healthAfter(int health) const { return rules::afterGain(health, healthPoint); }

// Clears the label only. PlayerCharacter::BossHpTextHandle calls healthAfter right afterwards,
// which still needs healthPoint.
void BossMinigame::DeactiveHpText() {
  hpText->text.clear();
  AudioManager::Instance()->PlayOneShot(bossDie);
}

} // namespace brixo::Treasure
