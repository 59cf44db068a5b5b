/*
 * Plays an in-app store by the settings under "store" and the orders in a ledger. A request is
 * traced and then answered through answer(), which runs after a delay and tells the listener that
 * is set by then. Buying goes from purchase() to a sheet and on to pay(), which has the ledger
 * keep the order before deliver() reports it; a paid order stays pending until confirm(). The
 * methods share the connection flag, the fetched products and the sheet. connect() must have
 * succeeded and fetchProducts() must have found a product before it can be bought, because pay()
 * takes the product's type from there.
 */
#include "sandbox/StoreBilling.h"

#include <fmt/format.h>

#include "base/Enum.h"
#include "base/Log.h"
#include "base/Trace.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxStore.h"

namespace brixo {
namespace {

using State = StoreLedger::State;
using Reason = PurchaseFailureReason;

void traceCall(std::string_view call, std::string_view argument = {}) {
  trace("store", fmt::format("{}({})", call, argument.empty() ? "" : jsonQuote(argument)));
}

// Empty means success, which is the form that the Done callbacks take.
std::optional<std::string> errorUnless(bool succeeded) {
  return succeeded ? std::nullopt : std::optional<std::string>("the store cannot be reached");
}

} // namespace

JsonValue StoreBilling::option(std::string_view name) const { return sandbox_.settings()["store"][name]; }

// The two steps that come before a connection are exempt from needing one. Callers that ask from
// inside answer() get the state at the time of the answer, not of the request.
bool StoreBilling::succeeds(std::string_view step) const {
  const bool needsConnection = step != "initialize" && step != "connect";
  return sandbox_.isOnline() && (isConnected_ || !needsConnection) && !sandbox_.settings().lists("store.failing", step);
}

void StoreBilling::answer(Answer tell, double after) {
  sandbox_.later(after + option("delay").asDouble(), [this, tell = std::move(tell)] {
    if (listener_) tell(*listener_);
  });
}

void StoreBilling::initializeServices(const std::string& environment, Done done) {
  traceCall("initialize", environment);
  answer([this, done](BillingListener&) { done(errorUnless(succeeds("initialize"))); });
}

void StoreBilling::connect(Done done) {
  traceCall("connect");
  const auto tell = [this, done](BillingListener&) {
    // The flag changes only when the answer comes, so a purchase made before that is still refused
    // as not connected. A failed attempt also ends a connection that was there.
    isConnected_ = succeeds("connect");
    done(errorUnless(isConnected_));
  };
  answer(tell, option("connectDelay").asDouble());
}

// Products

std::optional<JsonValue> StoreBilling::rowOf(const std::string& sku) const {
  for (const JsonValue& row : option("products").elements()) {
    if (row["id"].asText() == sku) return row;
  }
  return std::nullopt;
}

StoreProduct StoreBilling::productOf(const std::string& sku) const {
  const auto row = rowOf(sku);
  // A product without a row carries its id and nothing else, so that refuse() can still name it.
  if (!row) return {.id = sku};
  return {.id = sku,
          .priceText = (*row)["priceText"].asText(),
          .currencyCode = option("currency").asText(),
          .price = {std::llround((*row)["price"].asDouble() * Price::microsPerUnit)},
          .isPurchasable = !sandbox_.settings().lists("store.unavailable", sku)};
}

void StoreBilling::fetchProducts(std::vector<ProductDefinition> definitions) {
  trace("store", fmt::format("fetchProducts({})", definitions.size()));
  answer([this, definitions](BillingListener& listener) {
    if (const auto error = errorUnless(succeeds("fetchProducts"))) return listener.OnProductsFetchFailed(*error);
    std::vector<StoreProduct> products;
    for (const auto& [id, type] : definitions) {
      // An id without a row is left out silently: of three requested ids with one unknown, the
      // listener gets two products.
      if (!rowOf(id)) continue;
      fetched_.set(id, type);
      products.push_back(productOf(id));
    }
    listener.OnProductsFetched(products);
  });
}

// The fetched list only decides whether the product is known. The product itself is built from the
// settings on each call.
std::optional<StoreProduct> StoreBilling::findProduct(const std::string& id) const {
  return fetched_.contains(id) ? std::optional(productOf(id)) : std::nullopt;
}

// What the player owns

StoreOrder StoreBilling::describe(const StoreLedger::Order& order) {
  StoreOrder described{.cart = {productOf(order.sku)}, .transactionId = order.id, .purchased = {{order.sku}}};
  // Nothing has been paid for a deferred order, so it has no receipt. For the others this can wait
  // for the key pair.
  if (order.state != State::Deferred) described.receipt = ledger_.receiptOf(order);
  if (order.type == ProductType::Subscription) {
    const int64_t end = order.periodStart + order.periodSeconds;
    // The time left stops at zero: a period that ended 50 seconds ago gives 0, not -50.
    described.purchased[0].subscription = {order.periodStart, end, std::max<int64_t>(end - ledger_.now(), 0)};
  }
  return described;
}

void StoreBilling::reportPurchases(BillingListener& listener) {
  if (!succeeds("fetchPurchases")) return listener.OnPurchasesFetchFailed();
  // Comes before the sorting, so that deferred orders that are due count as paid. The orders it
  // answers can be ignored here, because they go out as pending below.
  ledger_.catchUp();
  StoreOrders orders;
  for (const StoreLedger::Order& order : ledger_.orders()) {
    // A confirmed subscription whose period is over is no longer open, and is listed only if
    // "store.listsLapsed" says so. A confirmed consumable is not listed either way.
    const bool isListedLapsed = order.type == ProductType::Subscription && option("listsLapsed").asBool();
    if (!ledger_.isOpen(order) && !isListedLapsed) continue;
    auto& list = order.state == State::Confirmed ? orders.confirmed
                 : order.state == State::Paid    ? orders.pending
                                                 : orders.deferred;
    list.push_back(describe(order));
  }
  // Each unconfirmed paid order is told by itself before the full lists, so the listener hears of
  // it again on each fetch until it is confirmed.
  for (const StoreOrder& order : orders.pending) listener.OnPurchasePending(order);
  listener.OnPurchasesFetched(orders);
}

void StoreBilling::fetchPurchases() {
  traceCall("fetchPurchases");
  answer(std::bind_front(&StoreBilling::reportPurchases, this));
}

void StoreBilling::restoreTransactions(Done done) {
  traceCall("restoreTransactions");
  answer([this, done](BillingListener& listener) {
    // The caller learns the result before the listener gets any purchases. After a failure the
    // listener hears nothing.
    done(errorUnless(succeeds("restore")));
    if (succeeds("restore")) reportPurchases(listener);
  });
}

// Buying

void StoreBilling::refuse(const std::string& sku, Reason reason) {
  answer([this, sku, reason](BillingListener& listener) { listener.OnPurchaseFailed({{productOf(sku)}}, reason); });
}

void StoreBilling::purchase(const StoreProduct& product) {
  traceCall("purchase", product.id);
  const std::string sku = product.id;
  // The checks run in this order and the first that fails gives the reason.
  if (!succeeds("purchase")) return refuse(sku, Reason::StoreNotConnected);
  if (!productOf(sku).isPurchasable) return refuse(sku, Reason::ProductUnavailable);
  // A deferred order blocks a second purchase too. A consumable can be bought again once it is
  // confirmed, a subscription once it has lapsed, and a non-consumable not at all.
  if (ledger_.openOrderOf(sku)) return refuse(sku, Reason::DuplicateTransaction);
  // Lets the key pair be made while the player looks at the sheet, since the receipt has to wait
  // for it.
  ledger_.prepareKeys();
  answer([this, sku](BillingListener&) {
    // Tested when the answer comes, not in the request: two purchases within the delay both get
    // this far, and the second then finds the sheet of the first.
    if (sheet_) return refuse(sku, Reason::ExistingPurchasePending);
    const auto onChoice = [this, sku](bool buys) { buys ? pay(sku) : refuse(sku, Reason::UserCancelled); };
    sheet_ = SandboxStore::open(rowOf(sku).value()["title"].asText(), productOf(sku).priceText, onChoice);
  });
}

void StoreBilling::pay(const std::string& sku) {
  const std::string outcome = option("outcome").asText();
  // The connection may have gone while the sheet was open.
  if (!succeeds("purchase")) return refuse(sku, Reason::StoreNotConnected);
  // An outcome that is the name of a failure reason refuses the purchase with that reason. Any
  // other text goes on to the sale.
  if (const auto reason = parseEnum<Reason>(outcome)) return refuse(sku, *reason);

  // With "Deferred" and 30 seconds at time 1000, the order is kept as deferred with paidAt 1030.
  // With 0 seconds it is simply paid.
  const int wait = outcome == "Deferred" ? option("approvalSeconds").asInt() : 0;
  const auto days = rowOf(sku).value().find("days");
  // The order is on the disk before anyone hears of it. A row with 7 "days" gets a period of
  // 604800 seconds; one without gets 0, which never renews.
  const StoreLedger::Order* kept = ledger_.add({.sku = sku,
                                                .type = fetched_.at(sku),
                                                .state = wait > 0 ? State::Deferred : State::Paid,
                                                .paidAt = ledger_.now() + wait,
                                                .isTest = option("testPurchase").asBool(),
                                                .periodSeconds = days ? days->asLong() * 86400 : 0});
  if (!kept) {
    logLine("The sandbox's store cannot keep an order of {} anywhere, so it takes no payment", sku);
    return refuse(sku, Reason::PurchasingUnavailable);
  }
  // A copy, because the pointer leads into the ledger's vector and holds only until that changes.
  const StoreLedger::Order order = *kept;
  // The order is paid and kept, but it is not delivered until the connection is back.
  if (outcome == "Disconnect") return dropConnection();
  deliver(order);
  if (wait == 0) return;
  sandbox_.later(wait, [this] {
    // catchUp() answers an order only in the call that turns it from deferred to paid. If a fetch
    // has already done so, nothing is left to deliver here.
    for (const StoreLedger::Order& approved : ledger_.catchUp()) deliver(approved);
  });
}

void StoreBilling::deliver(const StoreLedger::Order& order) {
  answer([this, order](BillingListener& listener) {
    // The captured copy decides which event is sent, so it follows the order's state at the time
    // of the deliver() call.
    order.state == State::Deferred ? listener.OnPurchaseDeferred(describe(order))
                                   : listener.OnPurchasePending(describe(order));
  });
}

/// It comes back by itself, and then delivers what was paid.
void StoreBilling::dropConnection() {
  isConnected_ = false;
  answer([](BillingListener& listener) { listener.OnStoreDisconnected("the connection was lost"); });
  // Until this runs, steps that need a connection fail. Afterwards all paid orders that are still
  // unconfirmed are delivered, not just the one that met the loss.
  sandbox_.later(option("reconnectSeconds").asDouble(), [this] {
    isConnected_ = true;
    for (const StoreLedger::Order& order : ledger_.orders()) {
      if (order.state == State::Paid) deliver(order);
    }
  });
}

void StoreBilling::confirm(const StoreOrder& order) {
  traceCall("confirm", order.transactionId);
  answer([this, order](BillingListener& listener) {
    if (!succeeds("confirm")) return listener.OnPurchaseConfirmed(order, Reason::StoreNotConnected);
    // An unknown or deferred order counts as missing. Confirming an order twice succeeds both
    // times.
    if (!ledger_.confirm(order.transactionId)) return listener.OnPurchaseConfirmed(order, Reason::PurchaseMissing);
    listener.OnPurchaseConfirmed(order, std::nullopt);
  });
}

void StoreBilling::checkEntitlement(const StoreProduct& product) {
  traceCall("checkEntitlement", product.id);
  answer([this, product](BillingListener& listener) {
    const StoreLedger::Order* order = ledger_.openOrderOf(product.id);
    using enum EntitlementStatus;
    // The order of the tests matters: a failed check is Unknown even if the ledger has an order,
    // and the type is looked at only for a paid order that is not yet confirmed. A confirmed
    // consumable is no longer open, so it gives NotEntitled.
    const EntitlementStatus status = !succeeds("checkEntitlement")               ? Unknown
                                     : !order || order->state == State::Deferred ? NotEntitled
                                     : order->state == State::Confirmed          ? FullyEntitled
                                     : order->type == ProductType::Consumable    ? EntitledUntilConsumed
                                                                                 : EntitledButNotFinished;
    listener.OnCheckEntitlement(product, status);
  });
}

} // namespace brixo
