#pragma once

#include "base/Service.h"
#include "platform/Attribution.h"
#include "sandbox/StandIn.h"

namespace brixo {

/// The attribution service, which writes what it gets to the trace as `attribution` lines.
class AttributionRecorder : public StandIn, public AttributionService {
public:
  explicit AttributionRecorder(Sandbox&) {}

  void sendEvent(const std::string& name, const AttributionParams& parameters) override;

private:
  Provided<AttributionService> provided_{*this};
};

} // namespace brixo
