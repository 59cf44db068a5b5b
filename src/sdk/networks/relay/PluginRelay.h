#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "sdk/core/SharedInstance.h"

namespace brixo {

/// The component that stands between an adapter and its Java plugin. The first of its class becomes the shared
/// instance, gives its node the name `Relay::objectName`, to which messages are sent, and connects; a later one is
/// idle.
template <class Relay>
class PluginRelay : public Component, public SharedInstance<Relay> {
protected:
  /// Creates the proxy, when the plugin is part of the product.
  virtual void connect() {}

private:
  void onCreate() final {
    if (!this->claimInstance()) return;
    node().name = Relay::objectName;
    connect();
  }
};

} // namespace brixo
