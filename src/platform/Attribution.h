#pragma once

#include <string>

#include "base/OrderedMap.h"

namespace brixo {

using AttributionParams = OrderedMap<std::string, std::string>;

/// The outside service that ties installs and revenue to campaigns.
class AttributionService {
public:
  virtual ~AttributionService() = default;

  virtual void sendEvent(const std::string& name, const AttributionParams& parameters) = 0;
};

} // namespace brixo
