#pragma once

#include "sdk/core/StoredInt.h"

namespace brixo {

/// The counts of shown ads, kept for analytics.
struct AnalyticCommonParam {
  static AnalyticCommonParam Instance() { return {}; }

  static constexpr StoredInt countShowAdsFull{"analy_pr_countShowAdsFull"};
  static constexpr StoredInt countShowAdsGift{"analy_pr_countShowAdsGift"};
};

} // namespace brixo
