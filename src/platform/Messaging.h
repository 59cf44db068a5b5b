#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Event.h"

namespace brixo {

/// The push-message service.
class Messaging {
public:
  /// Hears nothing on success, or else what went wrong. It may be called on any thread.
  using Done = std::function<void(const std::optional<std::string>& error)>;

  /// Raised on the service's own thread, with the device's token and with a message's data.
  Event<const std::string&> tokenReceived, messageReceived;

  virtual void enableTokenRegistration() = 0;
  virtual void subscribe(const std::string& topic, Done done) = 0;
  virtual void unsubscribe(const std::string& topic, Done done) = 0;

protected:
  ~Messaging() = default;
};

} // namespace brixo
