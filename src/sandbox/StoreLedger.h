#pragma once

#include <future>
#include <string>
#include <vector>

#include "base/Fields.h"
#include "base/Signature.h"
#include "platform/Billing.h"
#include "sandbox/SandboxState.h"

namespace brixo {

class Sandbox;

/// The store's books: every order, on the disk as soon as it changes, and the key that signs its receipts. They are
/// kept in the data folder, or beside it while that cannot be written.
class StoreLedger {
public:
  enum class State { Deferred, Paid, Confirmed };

  struct Order {
    static constexpr auto fields() {
      return Fields{FIELD(id),     FIELD(sku),    FIELD(type),        FIELD(state),
                    FIELD(paidAt), FIELD(isTest), FIELD(periodStart), FIELD(periodSeconds)};
    }

    std::string id, sku;
    ProductType type = ProductType::Consumable;
    State state = State::Paid;
    /// Unix seconds. For a deferred order, when it will be approved.
    int64_t paidAt = 0;
    bool isTest = false;
    int64_t periodStart = 0, periodSeconds = 0;
  };

  explicit StoreLedger(Sandbox& sandbox);

  const std::vector<Order>& orders() const { return orders_; }
  /// Gives the order its id. Null, and nothing added, when the books cannot be kept anywhere: as a real store does,
  /// this one takes no payment that it could forget.
  const Order* add(Order order);
  /// False for an order that is unknown or not paid.
  bool confirm(const std::string& id);
  /// Approves the deferred orders whose time has come, and answers them; renews subscriptions.
  std::vector<Order> catchUp();
  /// Neither consumed nor lapsed.
  bool isOpen(const Order& order) const;
  /// The open order of a product, or null.
  const Order* openOrderOf(const std::string& sku) const;

  /// Starts making the key pair on another thread, if there is none yet.
  void prepareKeys();
  const rsa::KeyPair& keys();
  std::string receiptOf(const Order& order);
  int64_t now() const;

private:
  bool save() const;

  Sandbox& sandbox_;
  SandboxState spare_;
  std::vector<Order> orders_;
  std::shared_future<rsa::KeyPair> keys_;
};

} // namespace brixo
