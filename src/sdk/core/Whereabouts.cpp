/*
 * Keeps the latest placement name in one shared object and logs it whenever it is set.
 */
#include "sdk/core/Whereabouts.h"

#include "base/Log.h"

namespace brixo {

Whereabouts& whereabouts() {
  static Whereabouts place;
  return place;
}

void Whereabouts::onChangePlacement(std::string pl) {
  currPlacement = std::move(pl);
  logLine("corvelkit: sdkmanager onChangePlacement={}", currPlacement);
}

} // namespace brixo
