#pragma once

#include "sandbox/Sandbox.h"

namespace brixo {

/// The empty pages that are asked only for the date that comes with every reply, or for whether they answer at all.
class OnlineTimePage : public StandIn {
public:
  explicit OnlineTimePage(Sandbox& sandbox) {
    for (const char* host : {"time.sandbox.test", "probe.sandbox.test"}) {
      sandbox.web().serve(host, [](const HttpRequest&, const Url&) { return HttpResponse{200}; });
    }
  }
};

} // namespace brixo
