/*
 * Declares the repair offer, which is bound to one building by each Show.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace brixo::ZAV::PVP {

class PVPBuilding;
class PVPManager;

/// The offer to repair a broken building.
class PVPUIFixBuilding : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(fixButton), FIELD(closeButton), FIELD(nameText), FIELD(priceText), FIELD(building)};
  }

  void Initialize(PVPManager& mode);
  void Show(PVPBuilding& selected);
  // Repaints the price label from the stored price, so Show must have set it.
  void Reload();
  void FixBuilding();
  void Close();

private:
  Ref<Button> fixButton, closeButton;
  Ref<Label> nameText, priceText;
  Ref<PVPBuilding> building;
  Ref<PVPManager> manager;
  // The repair price as it was when Show ran.
  int price = 0;
};

} // namespace brixo::ZAV::PVP
