/*
 * Declares a troop shop that shows one building at a time and reuses its rows.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace brixo::ZAV::PVP {

class PVPBuilding;
class PVPManager;
class PVPUITroopInfo;

/// The panel of a building that sells troops.
class PVPUIBuildingInfo : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(rowTemplate), FIELD(holder),   FIELD(upgradeButton), FIELD(upgradePriceText),
                  FIELD(levelText),   FIELD(nameText), FIELD(uiTroopInfos),  FIELD(building)};
  }

  void Initialize(PVPManager& mode);
  void Show(PVPBuilding& selected);
  // Rebinds every row to the building's entries, whereas refreshPrices leaves the bindings as they
  // are.
  void Refresh();
  void Upgrade();
  void Hide() { node().hide(); }

private:
  void ensureRows(size_t count);
  void refreshPrices();
  void onUpdate() override;

  Ref<PVPUITroopInfo> rowTemplate;
  Ref<Node> holder;
  Ref<Button> upgradeButton;
  Ref<Label> upgradePriceText, levelText, nameText;
  // Holds at least five after Initialize, and may hold more than the building has entries.
  std::vector<Ref<PVPUITroopInfo>> uiTroopInfos;
  // Set by Show, which must come before Refresh or Upgrade.
  Ref<PVPBuilding> building;
  Ref<PVPManager> manager;
  /// The gold by which the prices are coloured.
  int shownGold = 0;
};

} // namespace brixo::ZAV::PVP
