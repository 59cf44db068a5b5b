/*
 * Creates the Java object of a proxy, and turns a `JavaError` into a log line that leaves the
 * proxy without one.
 */
#include "sdk/networks/relay/PluginProxy.h"

#include "base/Log.h"

namespace brixo {

void PluginProxy::createPlugin(std::string_view className) {
  try {
    plugin_ = JavaHandle::construct(className, hostActivity(), *this);
  } catch (const JavaError& error) {
    logLine("corvelkit: {} could not be created: {}", className, error.what());
  }
}

} // namespace brixo
