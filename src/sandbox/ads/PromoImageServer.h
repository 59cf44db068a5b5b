#pragma once

#include <string>

#include "sandbox/StandIn.h"

namespace brixo {

/// Serves the drawings of art/Promo/ as PNG files: "http://promo.sandbox.test/CrownIcon.png".
class PromoImageServer : public StandIn {
public:
  explicit PromoImageServer(Sandbox& sandbox) { servePictures(sandbox, "promo.sandbox.test", "Promo/"); }

  /// Does the same for another host and folder.
  static void servePictures(Sandbox& sandbox, std::string host, std::string folder);
};

} // namespace brixo
