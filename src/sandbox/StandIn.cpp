#include "sandbox/StandIn.h"

#include "sandbox/Sandbox.h"
#include "sandbox/SandboxDevice.h"

namespace brixo {

// One line each. A stand-in may use those above it.
void addStandIns(Sandbox& sandbox) {
  sandbox.add<SandboxDevice>();
  // Plugins and services.

  // Servers.
}

} // namespace brixo
