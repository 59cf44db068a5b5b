/*
 * Puts a simulated store behind the Billing interface. Requests return at once and their results
 * come later through the Done callback or the listener, while findProduct() and publicKey() answer
 * directly. The private helpers turn settings and ledger orders into the types of the interface.
 */
#pragma once

#include "base/JsonValue.h"
#include "base/OrderedMap.h"
#include "base/Service.h"
#include "engine/scene/Ref.h"
#include "platform/Billing.h"
#include "sandbox/StandIn.h"
#include "sandbox/StoreLedger.h"

namespace brixo {

class SandboxStore;

/// A store that behaves: it sells from the table "store.products", keeps a ledger, signs its receipts, and delivers a
/// paid order until it is confirmed.
class StoreBilling : public StandIn, public Billing {
public:
  explicit StoreBilling(Sandbox& sandbox) : sandbox_(sandbox), ledger_(sandbox) {}

  StoreLedger& ledger() { return ledger_; }

  // The listener is not owned. It must be replaced or set to null before it is destroyed, because
  // answers under way still use this pointer.
  void setListener(BillingListener* listener) override { listener_ = listener; }
  void initializeServices(const std::string& environment, Done done) override;
  void connect(Done done) override;
  void fetchProducts(std::vector<ProductDefinition> definitions) override;
  std::optional<StoreProduct> findProduct(const std::string& id) const override;
  void fetchPurchases() override;
  void restoreTransactions(Done done) override;
  void purchase(const StoreProduct& product) override;
  void confirm(const StoreOrder& order) override;
  void checkEntitlement(const StoreProduct& product) override;
  // Blocks until the key pair has been loaded or made.
  std::string publicKey() override { return ledger_.keys().publicKey; }

private:
  using Answer = std::function<void(BillingListener&)>;

  JsonValue option(std::string_view name) const;
  /// Online, connected, and the step is not among "store.failing".
  bool succeeds(std::string_view step) const;
  // The extra time comes on top of "store.delay".
  void answer(Answer tell, double after = 0);
  std::optional<JsonValue> rowOf(const std::string& sku) const;
  StoreProduct productOf(const std::string& sku) const;
  StoreOrder describe(const StoreLedger::Order& order);
  void reportPurchases(BillingListener& listener);
  void refuse(const std::string& sku, PurchaseFailureReason reason);
  void pay(const std::string& sku);
  void deliver(const StoreLedger::Order& order);
  void dropConnection();

  Sandbox& sandbox_;
  StoreLedger ledger_;
  BillingListener* listener_ = nullptr;
  bool isConnected_ = false;
  // The products that a fetch has found, with their types. findProduct() knows only these.
  OrderedMap<std::string, ProductType> fetched_;
  // While this is set, another purchase is refused.
  Ref<SandboxStore> sheet_;
  // The last member, so it is made after all the others and destroyed before them.
  Provided<Billing> provided_{*this};
};

} // namespace brixo
