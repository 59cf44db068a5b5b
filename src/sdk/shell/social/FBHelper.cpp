/*
 * Keeps a single instance: a component that cannot claim the place destroys its own node.
 */
#include "sdk/shell/social/FBHelper.h"

#include "base/Log.h"
#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(FBHelper);

void FBHelper::onCreate() {
  if (claimInstance()) return logLine("corvelkit: FBHelper created");
  logLine("corvelkit: FBHelper exists already");
  node().destroy();
}

} // namespace brixo
