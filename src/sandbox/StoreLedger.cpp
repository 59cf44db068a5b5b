#include "sandbox/StoreLedger.h"

#include <fmt/format.h>

#include "sandbox/Sandbox.h"

namespace brixo {
namespace {

struct StoredKeys : rsa::KeyPair {
  static constexpr auto fields() { return Fields{FIELD(privateKey), FIELD(publicKey)}; }
};

rsa::KeyPair loadOrMakeKeys(const SandboxState& state) {
  if (const auto stored = state.load<StoredKeys>("store-keys")) return *stored;
  StoredKeys made{rsa::generateKeyPair()};
  state.store("store-keys", made);
  return made;
}

} // namespace

StoreLedger::StoreLedger(Sandbox& sandbox)
    : sandbox_(sandbox), orders_(sandbox.state().load<std::vector<Order>>("store").value_or(std::vector<Order>())) {}

int64_t StoreLedger::now() const { return sandbox_.serverMillis() / 1000; }

void StoreLedger::save() const { sandbox_.state().store("store", orders_); }

const StoreLedger::Order& StoreLedger::add(Order order) {
  order.id = fmt::format("SBX.{}-{:04}", now(), orders_.size() + 1);
  order.periodStart = order.paidAt;
  orders_.push_back(std::move(order));
  save();
  return orders_.back();
}

bool StoreLedger::confirm(const std::string& id) {
  const auto order = std::ranges::find(orders_, id, &Order::id);
  if (order == orders_.end() || order->state == State::Deferred) return false;
  order->state = State::Confirmed;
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
    const int64_t periodsOver = order.periodSeconds > 0 ? (now() - order.periodStart) / order.periodSeconds : 0;
    if (periodsOver <= 0 || !sandbox_.settings()["store.renews"].asBool()) continue;
    order.periodStart += periodsOver * order.periodSeconds;
    renewed = true;
  }
  if (renewed || !approved.empty()) save();
  return approved;
}

bool StoreLedger::isOpen(const Order& order) const {
  if (order.state != State::Confirmed) return true;
  if (order.type == ProductType::Subscription) return now() < order.periodStart + order.periodSeconds;
  return order.type == ProductType::NonConsumable;
}

const StoreLedger::Order* StoreLedger::openOrderOf(const std::string& sku) const {
  const auto order = std::ranges::find_if(orders_, [&](const Order& each) { return each.sku == sku && isOpen(each); });
  return order == orders_.end() ? nullptr : &*order;
}

void StoreLedger::prepareKeys() {
  if (!keys_.valid()) keys_ = std::async(std::launch::async, loadOrMakeKeys, sandbox_.state());
}

const rsa::KeyPair& StoreLedger::keys() {
  prepareKeys();
  return keys_.get();
}

std::string StoreLedger::receiptOf(const Order& order) {
  std::string purchase = fmt::format(R"({{"orderId":{},"packageName":{},"productId":{},"purchaseTime":{}{}}})",
                                     jsonQuote(order.id), jsonQuote(setting("app.packageId")), jsonQuote(order.sku),
                                     order.paidAt * 1000, order.isTest ? R"(,"purchaseType":1)" : "");
  const std::string signature = rsa::sign(keys().privateKey, purchase);
  if (sandbox_.settings()["store.tampers"].asBool()) purchase.insert(purchase.size() - 1, R"(,"quantity":9)");
  const std::string payload = fmt::format(R"({{"json":{},"signature":{}}})", jsonQuote(purchase), jsonQuote(signature));
  return fmt::format(R"({{"Store":"Sandbox","TransactionID":{},"Payload":{}}})", jsonQuote(order.id),
                     jsonQuote(payload));
}

} // namespace brixo
