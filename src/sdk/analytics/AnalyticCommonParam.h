#pragma once

#include "sdk/core/StoredInt.h"

namespace brixo {

/// The counts of shown ads, kept for analytics.
struct AnalyticCommonParam {
  static AnalyticCommonParam Instance() { return {}; }

  static constexpr StoredInt countShowAdsFull{.key = "analy_pr_countShowAdsFull", .isCount = true};
  static constexpr StoredInt countShowAdsGift{.key = "analy_pr_countShowAdsGift", .isCount = true};
};

} // namespace brixo
