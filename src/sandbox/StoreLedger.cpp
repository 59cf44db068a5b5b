/*
 * Keeps the store's orders in memory and writes the whole list after a change, to the sandbox's
 * state or, if that fails, to a spare folder. The constructor merges what both places hold. From
 * there catchUp() turns deferred orders into paid ones and moves subscriptions on, and confirm()
 * closes paid ones. The key pair is loaded or made on another thread at its first use, and
 * receiptOf() waits for it.
 */
#include "sandbox/StoreLedger.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/storage/DataFolder.h"
#include "sandbox/Sandbox.h"

namespace brixo {
namespace {

namespace fs = std::filesystem;
using Order = StoreLedger::Order;

// Adds the list of fields by which the pair is stored. Callers get the plain pair back.
struct StoredKeys : rsa::KeyPair {
  static constexpr auto fields() { return Fields{FIELD(privateKey), FIELD(publicKey)}; }
};

/// Beside the data folder, for the books while that folder cannot be written: a real store keeps them on its own
/// servers, whatever the phone's disk does.
fs::path spareFolder() {
  fs::path data = dataPath();
  // A path that ends in a slash has no file name, so the slash goes first: "/a/files/" becomes
  // "/a/files", and the result is "/a/files.store".
  if (!data.has_filename()) data = data.parent_path();
  return data.parent_path() / (data.filename().string() + ".store");
}

bool keep(const SandboxState& state, const SandboxState& spare, std::string_view name, const auto& record) {
  if (state.store(name, record)) {
    // The spare copy goes as soon as the main one is written, so that the next start has no
    // outdated copy to merge.
    if (spare.remove(name)) logLine("The sandbox keeps its {} in the data folder again", name);
    return true;
  }
  // Asked before the write, after which the spare would have the record in any case. This way the
  // move is logged once and not at each save.
  const bool wasInPlace = !spare.has(name);
  if (!spare.store(name, record)) return false;
  if (wasInPlace) {
    logLine("The sandbox keeps its {} in {} until the data folder can be written", name, spare.folder().string());
  }
  return true;
}

rsa::KeyPair loadOrMakeKeys(const SandboxState& state, const SandboxState& spare) {
  if (const auto stored = state.load<StoredKeys>("store-keys")) return *stored;
  if (const auto spared = spare.load<StoredKeys>("store-keys")) {
    // Tries to move the pair back to its usual place. If that fails, it stays in the spare folder.
    keep(state, spare, "store-keys", *spared);
    return *spared;
  }
  StoredKeys made{rsa::generateKeyPair()};
  // The result is not needed: a pair that could be kept nowhere still serves this run.
  keep(state, spare, "store-keys", made);
  return made;
}

/// An order only moves on: from deferred to paid to confirmed, and a subscription to later periods.
bool isBehind(const Order& order, const Order& other) {
  // Relies on the states being declared in the order in which an order passes through them. A
  // confirmed order is not behind a paid one, even if the paid one has a later period.
  return order.state < other.state || (order.state == other.state && order.periodStart < other.periodStart);
}

/// Either copy of the books may be the newer one after a kill, so each order is taken as far as either has it.
std::vector<Order> merged(std::vector<Order> orders, const std::vector<Order>& others) {
  for (const Order& other : others) {
    const auto same = std::ranges::find(orders, other.id, &Order::id);
    if (same == orders.end()) {
      orders.push_back(other);
    } else if (isBehind(*same, other)) {
      *same = other;
    }
  }
  return orders;
}

} // namespace

StoreLedger::StoreLedger(Sandbox& sandbox)
    : sandbox_(sandbox),
      spare_(spareFolder()),
      orders_(sandbox.state().load<std::vector<Order>>("store").value_or(std::vector<Order>())) {
  // There is a spare copy only if an earlier write to the data folder failed. Saving the merged
  // list moves it back if the folder can be written now.
  if (const auto spared = spare_.load<std::vector<Order>>("store")) {
    orders_ = merged(std::move(orders_), *spared);
    save();
  }
}

int64_t StoreLedger::now() const { return sandbox_.serverMillis() / 1000; }

bool StoreLedger::save() const { return keep(sandbox_.state(), spare_, "store", orders_); }

const StoreLedger::Order* StoreLedger::add(Order order) {
  // The second order, made at 1700000000, becomes "SBX.1700000000-0002". Orders that were saved
  // are never removed, so the number keeps rising.
  order.id = fmt::format("SBX.{}-{:04}", now(), orders_.size() + 1);
  // For a deferred order this lies in the future, so its period starts with the approval.
  order.periodStart = order.paidAt;
  orders_.push_back(std::move(order));
  // The pointer holds only until the list next grows.
  if (save()) return &orders_.back();
  // Takes the order back, so that memory does not hold one that the disk lacks.
  orders_.pop_back();
  return nullptr;
}

bool StoreLedger::confirm(const std::string& id) {
  const auto order = std::ranges::find(orders_, id, &Order::id);
  if (order == orders_.end() || order->state == State::Deferred) return false;
  order->state = State::Confirmed;
  // Unlike in add(), the change stands even if it cannot be written. The next save writes the
  // whole list again.
  save();
  return true;
}

std::vector<StoreLedger::Order> StoreLedger::catchUp() {
  std::vector<Order> approved;
  bool renewed = false;
  for (Order& order : orders_) {
    if (order.state == State::Deferred && order.paidAt <= now()) {
      order.state = State::Paid;
      approved.push_back(order);
    }
    // With a start of 1000, a period of 100 and the time at 1350, three periods are over and the
    // new start is 1300. A length of zero must not reach the division, and a start in the future
    // gives no periods.
    const int64_t periodsOver = order.periodSeconds > 0 ? (now() - order.periodStart) / order.periodSeconds : 0;
    if (periodsOver <= 0 || !sandbox_.settings()["store.renews"].asBool()) continue;
    order.periodStart += periodsOver * order.periodSeconds;
    renewed = true;
  }
  if (renewed || !approved.empty()) save();
  return approved;
}

bool StoreLedger::isOpen(const Order& order) const {
  // A deferred or paid order is open whatever its type. Once confirmed, a consumable is used up, a
  // subscription lasts up to but not including its end, and a non-consumable stays open for good.
  if (order.state != State::Confirmed) return true;
  if (order.type == ProductType::Subscription) return now() < order.periodStart + order.periodSeconds;
  return order.type == ProductType::NonConsumable;
}

const StoreLedger::Order* StoreLedger::openOrderOf(const std::string& sku) const {
  const auto order = std::ranges::find_if(orders_, [&](const Order& each) { return each.sku == sku && isOpen(each); });
  return order == orders_.end() ? nullptr : &*order;
}

void StoreLedger::prepareKeys() {
  // Once set, the future stays valid, so the work starts only once. The thread holds references,
  // so both stores must outlive it: keys_ is declared after spare_ and is therefore destroyed
  // first, which waits for the thread.
  if (!keys_.valid())
    keys_ = std::async(std::launch::async, loadOrMakeKeys, std::cref(sandbox_.state()), std::cref(spare_));
}

const rsa::KeyPair& StoreLedger::keys() {
  prepareKeys();
  return keys_.get();
}

std::string StoreLedger::receiptOf(const Order& order) {
  std::string purchase = fmt::format(R"({{"orderId":{},"packageName":{},"productId":{},"purchaseTime":{}{}}})",
                                     jsonQuote(order.id), jsonQuote(setting("app.packageId")), jsonQuote(order.sku),
                                     order.paidAt * 1000, order.isTest ? R"(,"purchaseType":1)" : "");
  // The signature covers exactly these characters, so the text must be passed on unchanged.
  const std::string signature = rsa::sign(keys().privateKey, purchase);
  // Done after signing and before the closing brace: the text is still valid JSON but no longer
  // matches its signature.
  if (sandbox_.settings()["store.tampers"].asBool()) purchase.insert(purchase.size() - 1, R"(,"quantity":9)");
  // The purchase is quoted as a string inside the payload, and the payload as a string inside the
  // receipt, so a reader has to parse three times.
  const std::string payload = fmt::format(R"({{"json":{},"signature":{}}})", jsonQuote(purchase), jsonQuote(signature));
  return fmt::format(R"({{"Store":"Sandbox","TransactionID":{},"Payload":{}}})", jsonQuote(order.id),
                     jsonQuote(payload));
}

} // namespace brixo
