#pragma once

#include <string>
#include <string_view>

#include "base/JsonValue.h"
#include "base/OrderedMap.h"
#include "sdk/ads/config/AdCfPlacement.h"

namespace brixo {

/// The show rules by placement name. They gather over a run, and each keeps its address and its counters.
class PlacementRules {
public:
  /// Reads the stored rules, or else the built-in ones.
  void readStored();
  /// Reads `{"cl_default,rect_default": {"flag": 1, "lv": 3}}`. An error is logged and ends the reading.
  void parserConfigAdsPlacement(std::string_view data);
  AdCfPlacement* getCfAdsPlacement(const std::string& pl, int dfValue);
  void resetCfAdsPlacement();

private:
  void readMember(std::string_view names, const JsonValue& values);

  OrderedMap<std::string, AdCfPlacement> listAdCf;
};

} // namespace brixo
