#pragma once

#include "sdk/ads/control/Collaborator.h"
#include "sdk/core/StoredInt.h"

namespace brixo {

/// The daily budgets of full-screen ads, their lifetime counts, and the events that mark milestones.
class AdCounters : public Collaborator {
public:
  using Collaborator::Collaborator;

  void load();
  /// Reads what is left of today's budgets, or refills them on a new day.
  void checkTotalShowGiftFull();
  void subCountShowFull();
  void subCountShowGift();

  // A request has started an ad.
  void countInterstitial();
  void countRewarded();
  static void logCountTotal();
  void checkLogVipAds() const;

  static constexpr StoredInt fullShows{.key = "count_full_4_point", .isCount = true},
      giftShows{.key = "count_gift_4_point", .isCount = true};
  static inline int countTotalShowAds = 0;
  /// The ads that may still show today.
  int countFullShowOfDay = 0, countGiftShowOfDay = 0;
};

} // namespace brixo
