#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"

namespace brixo::ZAV::PVP {

/// Says that finding a match needs a network.
class PVPUINoConnection : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(popup), FIELD(close)}; }

  void Show();
  void Close() { node().hide(); }

private:
  void onStart() override;

  Ref<Box> popup;
  Ref<Button> close;
};

} // namespace brixo::ZAV::PVP
