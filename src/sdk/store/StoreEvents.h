#pragma once

#include <functional>
#include <string>

#include "base/Event.h"

namespace brixo {

/// The one answer to a purchase request.
struct PurchaseCallback {
  /// 1 for success, 0 for failure.
  int status = 0;
  /// The store's id of the product.
  std::string skuid;
  bool isSandbox = false;
};

using PurchaseHandler = std::function<void(const PurchaseCallback&)>;

/// What the store tells the game. Packages are named by the game's id.
struct StoreEvents {
  /// 1 or 0. After a failure it forgets its subscribers.
  static inline Event<int> OnProductsFetchedCB;
  /// 1 or 0. It forgets its subscribers each time.
  static inline Event<int> OnPurchasesFetchedCB;
  static inline Event<const std::string&> OnRestoredPurchased;
  /// A paid order that no callback has heard of; the subscriber hands out its goods. Until there is one, an order
  /// with goods stays unconfirmed.
  static inline Event<const std::string&> OnHandlePurchasePending;
  /// A paid order whose goods could not be saved: the store keeps it, and it is confirmed once they are on the disk,
  /// in this run or at a later start.
  static inline Event<> OnPurchaseAwaitingSave;
  /// A reward day of a subscription, and of a daily pack, counted from 1.
  static inline Event<const std::string&, int> SubCallback, FakeSubDailyCallback;
};

} // namespace brixo
