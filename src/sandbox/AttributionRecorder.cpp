#include "sandbox/AttributionRecorder.h"

#include "base/Trace.h"

namespace brixo {

void AttributionRecorder::sendEvent(const std::string& name, const AttributionParams& parameters) {
  std::string line = name;
  for (const auto& [key, value] : parameters) line += ' ' + key + '=' + value;
  trace("attribution", line);
}

} // namespace brixo
