#pragma once

#include "game/pvp/troops/PVPTroopContainerSO.h"

namespace brixo::ZAV::PVP {

/// A slot of the formation list. It only remembers its troop.
class PVPUITroopSelectButton : public Component {
public:
  void UpdateInfo(const PVPTroopInfoSO* entry) { info = entry; }
  bool CompareInfo(const PVPTroopInfoSO* other) const { return info && other && info->id == other->id; }
  void Select() {}
  void Deselect() {}

private:
  const PVPTroopInfoSO* info = nullptr;
};

} // namespace brixo::ZAV::PVP
