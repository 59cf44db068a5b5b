#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace brixo::ZAV::PVP {

class PVPBuilding;
class PVPManager;
class PVPUIBuildingInfo;
class PVPUICenterBuilding;
class PVPUIFixBuilding;

/// What a tap on a building opens: the offer to build it, or the panel that fits it.
class PVPUIBuldingPanel : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(buildingInfo), FIELD(centerBuilding), FIELD(fixBuilding), FIELD(nameText), FIELD(priceText),
                  FIELD(buildBtn),     FIELD(closeBtns),      FIELD(buildPopup),  FIELD(pitches),  FIELD(building)};
  }

  void Initialize(PVPManager& mode);
  void Show(PVPBuilding& selected);
  void Build();
  /// Ends the selection, whichever of its panels shows.
  void Close();

private:
  void BuildPopup();
  void showBuilt();

  Ref<PVPBuilding> building;
  Ref<PVPManager> manager;
  Ref<PVPUIBuildingInfo> buildingInfo;
  Ref<PVPUICenterBuilding> centerBuilding;
  Ref<PVPUIFixBuilding> fixBuilding;
  Ref<Label> nameText, priceText;
  Ref<Button> buildBtn;
  std::vector<Ref<Button>> closeBtns;
  Ref<Node> buildPopup;
  /// What the offer says of each building, in the order of their names.
  std::array<Ref<Node>, 4> pitches;
};

} // namespace brixo::ZAV::PVP
