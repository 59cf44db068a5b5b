#pragma once

#include <string>
#include <vector>

#include "sandbox/StandIn.h"

namespace brixo {

/// Our event-log server, at log.sandbox.test. It accepts each POST of a JSON object to /api/<kind>.
class EventLogServer : public StandIn {
public:
  explicit EventLogServer(Sandbox& sandbox);

  /// What it has accepted in this run, each as the kind, a blank and the body.
  const std::vector<std::string>& records() const { return records_; }

private:
  std::vector<std::string> records_;
};

} // namespace brixo
