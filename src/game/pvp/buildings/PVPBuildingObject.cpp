/*
 * Shows the model of one building, with its flames, team colour and upgrade effect.
 */
#include "game/pvp/buildings/PVPBuildingObject.h"

#include "engine/content/Register.h"
#include "engine/tween/Tween.h"
#include "game/pvp/buildings/PVPBuilding.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPBuildingObject);

void PVPBuildingObject::Initialize(PVPBuilding& owner) {
  building = owner;
  node().show();
  // Reads isBroken only at this call, so a later change does not reach the flames by itself.
  flames->setShown(owner.isBroken);
}

void PVPBuildingObject::SetColor(Color color) {
  for (const Ref<Sprite>& part : colorParts) part->color = color;
}

void PVPBuildingObject::playUpgrade() {
  upgradeFx->play();
  // Starts wide and squashed, and BackOut overshoots full size before settling.
  buildingDisplay->setLocalScale({1.1f, 0.55f, 1});
  tween::scale(buildingDisplay, 1, 0.45f).ease(Ease::BackOut);
}

} // namespace brixo::ZAV::PVP
