/*
 * Logs the consent steps and hands out placement ids in rotation, with a separate position for
 * each entry.
 */
#include "sdk/networks/billboard/BidstackHelper.h"

#include <algorithm>

#include "base/Log.h"

namespace brixo {

void BidstackHelper::onShowCmpNative() { logLine("corvelkit: adcv Bidstack onShowCmpiOS"); }

void BidstackHelper::onCMPOK(const std::string& iABTCv2String) {
  logLine("corvelkit: adcv Bidstack onCMPOK={}", iABTCv2String);
}

std::optional<std::string> BidstackHelper::getPlacementId(BidstackPlacementType type) {
  const auto entry = std::ranges::find(listPlacementsWithType, type, &BidstackPlacementIdWithType::type);
  if (entry == listPlacementsWithType.end()) return std::nullopt;
  const int count = static_cast<int>(entry->listPlacements.size());
  // An empty list ends here too, before the remainder would divide by zero. With three placements
  // idx runs 0, 1, 2, 0.
  if (entry->idx < 0 || entry->idx >= count) return std::nullopt;
  return entry->listPlacements[std::exchange(entry->idx, (entry->idx + 1) % count)];
}

} // namespace brixo
