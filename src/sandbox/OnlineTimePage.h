#pragma once

#include "sandbox/Sandbox.h"

namespace brixo {

/// The page at time.sandbox.test, which is asked only for the date that comes with every reply.
class OnlineTimePage : public StandIn {
public:
  explicit OnlineTimePage(Sandbox& sandbox) {
    sandbox.web().serve("time.sandbox.test", [](const HttpRequest&, const Url&) { return HttpResponse{200}; });
  }
};

} // namespace brixo
