#pragma once

#include "sandbox/StandIn.h"

namespace brixo {

/// Serves the drawings of art/Promo/ as PNG files: "http://promo.sandbox.test/CrownIcon.png".
class PromoImageServer : public StandIn {
public:
  explicit PromoImageServer(Sandbox& sandbox);
};

} // namespace brixo
