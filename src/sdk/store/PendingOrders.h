#pragma once

#include <set>
#include <string>

#include "base/OrderedMap.h"
#include "platform/Billing.h"

namespace brixo {

struct PurchasePendingConfirmOb {
  std::string sku;
  StoreOrder order;
};

/// The orders that have been dealt with here but that the store has not yet confirmed. Their ids survive a restart,
/// which is what keeps a redelivered order from being granted twice.
class PendingOrders {
public:
  bool wasHandled(const std::string& transactionId) const;
  /// The oldest unconfirmed order of this run for the product, or null.
  const StoreOrder* findFor(const std::string& sku) const;

  /// Stores the entry, with everything that was granted before it, and waits for the disk. False when they are not
  /// on the disk: then the order must stay unconfirmed, so that the store delivers it again at the next start.
  bool add(const std::string& sku, const StoreOrder& order);
  void onConfirmed(const std::string& transactionId);

private:
  OrderedMap<std::string, PurchasePendingConfirmOb> mDicPendingOrderCheckConfirmed;
  /// A delivery may still be on its way when its order is confirmed.
  std::set<std::string> confirmed_;
};

} // namespace brixo
