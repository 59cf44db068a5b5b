#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/StoredInt.h"
#include "sdk/store/Catalogue.h"
#include "sdk/store/DailyPacks.h"
#include "sdk/store/HandleSub.h"

namespace brixo {

/// Grants what the SDK itself grants: the mark of a non-consumable, the removal of ads, a daily pack, a subscription.
/// Coins and items are the game's to hand out.
class Entitlements {
public:
  /// 1 once the player has bought anything.
  static constexpr StoredInt isPurchase{"iap_isPurchase"};

  Entitlements(const Catalogue& catalogue, HandleSub& subscriptions)
      : catalogue_(catalogue), subscriptions_(subscriptions), dailyPacks_(catalogue) {}

  void grant(const std::string& sku, int64_t purchaseDate);
  void checkTime4FakeSub() { dailyPacks_.checkTime4FakeSub(); }
  /// Brings subscriptions and daily packs up to date, and restores what the store says the player owns.
  void handleFetchedPurchsed(const StoreOrders& orders);

private:
  /// Answers whether the order holds a subscription.
  bool restore(const StoreOrder& order);
  void restoreProduct(const std::string& sku, int64_t purchaseDate);

  const Catalogue& catalogue_;
  HandleSub& subscriptions_;
  DailyPacks dailyPacks_;
};

void logDeferred(const StoreOrder& order);

} // namespace brixo
