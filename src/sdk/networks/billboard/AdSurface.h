#pragma once

#include "engine/scene/Component.h"

namespace brixo {

/// A surface of a billboard, on which a network would draw. It can be switched off apart from its node.
class AdSurface : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(isOn)}; }

  bool isOn = true;
};

} // namespace brixo
