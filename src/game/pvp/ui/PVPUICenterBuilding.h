#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace brixo::ZAV::PVP {

class PVPBuilding;
class PVPBuildingManager;

/// The panel of the centre: its level, and the population and power of the base.
class PVPUICenterBuilding : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(upgradeButton), FIELD(closeButtons), FIELD(levelText), FIELD(populationText),
                  FIELD(powerText),     FIELD(priceText),    FIELD(building)};
  }

  void Initialize(PVPBuildingManager& base);
  void Show(PVPBuilding& selected);
  void Refresh();
  void Upgrade();
  void Close();

private:
  Ref<Button> upgradeButton, closeButtons;
  Ref<Label> levelText, populationText, powerText, priceText;
  Ref<PVPBuilding> building;
  Ref<PVPBuildingManager> buildingManager;
};

} // namespace brixo::ZAV::PVP
