#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"
#include "game/pvp/troops/TroopStats.h"

namespace brixo::ZAV::PVP {

class PVPBuilding;

/// The card of one troop in a building's panel.
class PVPUITroopInfo : public Component {
public:
  Ref<Button> buyButton;

  static constexpr auto fields() {
    return Fields{FIELD(buyButton), FIELD(troopHolder), FIELD(atkText), FIELD(healthText),       FIELD(attackSpeedText),
                  FIELD(rangeText), FIELD(priceText),   FIELD(lockObj), FIELD(levelRequireText), FIELD(building)};
  }

  void Initialize();
  void UpdateInfo(PVPBuilding& seller, const PVPTroopInfoSO& entry);
  void Refresh();
  void BuyTroop();
  void Hide() { node().hide(); }

private:
  void showPreview(const PVPTroopInfoSO& entry);
  void showStats(const TroopStats& stats);

  int id = 0, price = 0;
  Ref<Node> troopHolder;
  Ref<Label> atkText, healthText, attackSpeedText, rangeText, priceText, levelRequireText;
  /// Covers the buy button, which is all that keeps a locked troop from being bought.
  Ref<Node> lockObj;
  Ref<PVPBuilding> building;
};

} // namespace brixo::ZAV::PVP
