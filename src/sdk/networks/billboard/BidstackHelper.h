/*
 * Adds lists of placement ids, grouped by type, to the pooling provider. Each list carries its own
 * position, so asking for one type does not advance another.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/networks/billboard/BillboardProvider.h"

namespace brixo {
namespace corvel::sdk {

enum class BidstackPlacementType { P_300x250, P_300x50, P_V4x3, P_300x600, P_960x540 };

struct BidstackPlacementIdWithType {
  static constexpr auto fields() { return Fields{FIELD(type), FIELD(listPlacements), FIELD(idx)}; }

  BidstackPlacementType type{};
  std::vector<std::string> listPlacements;
  // The position of the id to give next. It is a field too, so a rotation need not begin at 0.
  int idx = 0;
};

class BidstackHelper : public BillboardProvider {
public:
  static constexpr auto fields() { return BillboardProvider::fields() + Fields{FIELD(listPlacementsWithType)}; }

  BidstackHelper() : BillboardProvider("cvbt_default") {}

  void onShowCmpNative() override;
  void onCMPOK(const std::string& iABTCv2String) override;
  /// The type's placements, one after the other.
  std::optional<std::string> getPlacementId(BidstackPlacementType type);

  // The first entry of a type answers for it; getPlacementId does not reach a second one.
  std::vector<BidstackPlacementIdWithType> listPlacementsWithType;
};

} // namespace corvel::sdk

using corvel::sdk::BidstackHelper;
using corvel::sdk::BidstackPlacementType;

} // namespace brixo
