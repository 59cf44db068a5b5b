#pragma once

#include <array>

#include "game/pvp/ui/PVPUITroopSelectButton.h"

namespace brixo::ZAV::PVP {

/// A list of troops to choose a formation from. The game never opens it: troops are dragged on the grid itself.
class PVPUIFormation : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(buttons)}; }

  void Show() {}
  void UpdateUI() {}

private:
  std::array<Ref<PVPUITroopSelectButton>, 5> buttons;
};

} // namespace brixo::ZAV::PVP
