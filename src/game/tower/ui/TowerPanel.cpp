#include "game/tower/ui/TowerPanel.h"

#include "game/common/AdOffers.h"
#include "sdk/core/GameRes.h"

namespace brixo::Treasure {

void TowerPanel::interstitial(std::string placement) { showInterstitial(std::move(placement), GameRes::LevelCommon()); }

bool TowerPanel::rewarded(std::string placement, std::function<void()> onReward) {
  return showRewarded(std::move(placement), GameRes::LevelCommon(), this, std::move(onReward)) == 0;
}

} // namespace brixo::Treasure
