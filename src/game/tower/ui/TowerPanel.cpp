/*
 * Gives the panels their ads, both kinds passing on the common level, and the music for a result.
 */
#include "game/tower/ui/TowerPanel.h"

#include "game/common/AdOffers.h"
#include "game/common/AudioManager.h"
#include "game/tower/TreasureAdventure.h"
#include "sdk/core/GameRes.h"

namespace brixo::Treasure {

void TowerPanel::interstitial(std::string placement) { showInterstitial(std::move(placement), GameRes::LevelCommon()); }

bool TowerPanel::rewarded(std::string placement, std::function<void()> onReward) {
  // A 0 from showRewarded is the answer that becomes true here.
  return showRewarded(std::move(placement), GameRes::LevelCommon(), this, std::move(onReward)) == 0;
}

void TowerPanel::fanfare(std::string_view jingle) {
  AudioManager& audio = *AudioManager::Instance();
  audio.PlayOneShot(jingle);
  // The timer is the manager's, so `manager` must be set before this is called.
  manager->DelayCallBack(audio.lengthOf(jingle), [] { AudioManager::Instance()->PlayMusic("MedievalBGM", 1, true); });
}

} // namespace brixo::Treasure
