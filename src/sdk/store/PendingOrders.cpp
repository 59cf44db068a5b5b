/*
 * Remembers which store orders have been dealt with, so that a redelivery can be recognised. The
 * orders themselves live in a map for this run, and their ids also in a preference text that
 * outlasts it. add files an order before it is confirmed; onConfirmed takes it out of both places
 * and keeps its id for the rest of the run.
 */
#include "sdk/store/PendingOrders.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"

namespace brixo {
namespace {

/// Entries "sku;;transaction", oldest first, with "@@" between them.
constexpr std::string_view entriesKey = "mem_tran_buy_pending";

std::vector<std::string> storedEntries() { return text::splitNonEmpty(prefs().getText(entriesKey), "@@"); }

std::vector<std::string> entriesWithout(const std::string& transactionId) {
  std::vector<std::string> entries = storedEntries();
  // Splitting "coins;;T1" into at most two parts leaves the transaction as the last one, whole
  // even if it holds ";;" itself.
  std::erase_if(entries, [&](const std::string& entry) { return text::split(entry, ";;", 2).back() == transactionId; });
  return entries;
}

} // namespace

bool PendingOrders::wasHandled(const std::string& transactionId) const {
  if (transactionId.empty()) return false; // nothing tells such orders apart
  // The id is among the stored entries when leaving it out makes the list shorter.
  return confirmed_.contains(transactionId) || entriesWithout(transactionId).size() != storedEntries().size();
}

const StoreOrder* PendingOrders::findFor(const std::string& sku) const {
  // This run's map is searched and not the stored text, since confirming needs the whole order and
  // the text holds ids alone.
  for (const auto& [transactionId, pending] : mDicPendingOrderCheckConfirmed) {
    if (pending.sku == sku) return &pending.order;
  }
  return nullptr;
}

bool PendingOrders::add(const std::string& sku, const StoreOrder& order) {
  mDicPendingOrderCheckConfirmed.set(order.transactionId, {sku, order});
  logLine("corvelkit: IAP OnPurchasePending add {} to dic check pending confirm count={}", order.transactionId,
          mDicPendingOrderCheckConfirmed.size());
  // An earlier entry for the same transaction is dropped first, so a redelivered order is listed
  // once and moves to the end.
  std::vector<std::string> entries = entriesWithout(order.transactionId);
  entries.push_back(sku + ";;" + order.transactionId);
  prefs().setText(entriesKey, text::join(entries, "@@"));
  return prefs().save();
}

void PendingOrders::onConfirmed(const std::string& transactionId) {
  auto& orders = mDicPendingOrderCheckConfirmed;
  if (orders.erase(transactionId)) {
    logLine("corvelkit: IAP OnConfirmationOk: remove {} from dic check pending confirm {}", transactionId,
            orders.size());
  } else {
    logLine("corvelkit: IAP OnConfirmationOk: not contain {} from dic check pending confirm {}", transactionId,
            orders.size());
  }
  // Once its entry is gone from the map and the text, this set is what lets wasHandled still
  // recognise the order.
  confirmed_.insert(transactionId);
  prefs().setText(entriesKey, text::join(entriesWithout(transactionId), "@@"));
}

} // namespace brixo
