#pragma once

#include <string>
#include <string_view>

#include "platform/JavaHandle.h"
#include "platform/JavaProxy.h"
#include "sdk/networks/relay/RelayEvent.h"

namespace brixo {

/// Owns one object of a Java ad plugin, and is the callback interface through which that object reports.
class PluginProxy : public JavaProxy {
public:
  using JavaProxy::JavaProxy;

  /// False when the Java object could not be created. Calls then do nothing, and shows answer false.
  bool isConnected() const { return static_cast<bool>(plugin_); }

protected:
  /// Creates the Java object with the host activity and this proxy, or logs why not. Set the callbacks first.
  void createPlugin(std::string_view className);

  void send(std::string_view method, const auto&... arguments) const {
    if (plugin_) plugin_.call(method, arguments...);
  }
  bool ask(std::string_view method, const auto&... arguments) const {
    return plugin_ && plugin_.call<bool>(method, arguments...);
  }

  const JavaHandle& plugin() const { return plugin_; }

  /// Hands a callback, whose arguments are the event's, to that event for as long as the relay exists.
  template <class Relay, class... Values>
  void route(std::string callback, const RelayEvent<Values...>& event, Delivery delivery = Delivery::Posted) {
    on(std::move(callback), [&event, delivery](const Values&... values) {
      if (Relay::Exists()) event.deliver(delivery, values...);
    });
  }

private:
  JavaHandle plugin_;
};

} // namespace brixo
