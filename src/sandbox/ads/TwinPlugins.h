#pragma once

#include <map>
#include <string>

#include "platform/JavaValue.h"
#include "sandbox/StandIn.h"

namespace brixo {

/// The Java plugins of myTarget and Yandex. They answer every load and every banner show once, on the plugin's thread.
class TwinPlugins : public StandIn {
public:
  explicit TwinPlugins(Sandbox& sandbox);

  /// The callback interface that the game gave the plugin of "mytarget" or "yandex".
  JavaRef listener(const std::string& network) const { return listeners_.at(network); }

private:
  void define(Sandbox& sandbox, const std::string& className, const std::string& network);

  std::map<std::string, JavaRef> listeners_;
};

} // namespace brixo
