#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace brixo {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  ValidationFailure,
  StoreNotConnected,
  PurchaseMissing,
  Unknown,
};

enum class EntitlementStatus { Unknown, NotEntitled, EntitledUntilConsumed, EntitledButNotFinished, FullyEntitled };

/// An exact amount of some currency.
struct Price {
  static constexpr int64_t microsPerUnit = 1'000'000;

  int64_t micros = 0;

  float toFloat() const { return static_cast<float>(static_cast<double>(micros) / microsPerUnit); }
  bool operator==(const Price&) const = default;
};

struct ProductDefinition {
  std::string id;
  ProductType type;
};

struct StoreProduct {
  std::string id;
  /// As the player's store writes it.
  std::string priceText;
  std::string currencyCode;
  Price price;
  bool isPurchasable = false;
};

/// The period that runs now, in Unix seconds.
struct SubscriptionInfo {
  int64_t purchaseDate = 0, expireDate = 0, remainingSeconds = 0;

  bool isExpired() const { return remainingSeconds <= 0; }
};

struct StoreOrder {
  struct Purchased {
    std::string productId;
    std::optional<SubscriptionInfo> subscription;
  };

  std::vector<StoreProduct> cart;
  std::string transactionId, receipt;
  std::vector<Purchased> purchased;
};

struct StoreOrders {
  std::vector<StoreOrder> confirmed, pending, deferred;
};

/// The store's answers. They come on the main thread, and never inside the call that asked.
class BillingListener {
public:
  virtual void OnStoreDisconnected(const std::string& message) = 0;
  virtual void OnProductsFetched(const std::vector<StoreProduct>& products) = 0;
  virtual void OnProductsFetchFailed(const std::string& reason) = 0;
  virtual void OnPurchasesFetched(const StoreOrders& orders) = 0;
  virtual void OnPurchasesFetchFailed() = 0;
  /// The order is paid. It comes again with every fetch of the purchases until it is confirmed.
  virtual void OnPurchasePending(const StoreOrder& order) = 0;
  virtual void OnPurchaseConfirmed(const StoreOrder& order, std::optional<PurchaseFailureReason> failure) = 0;
  virtual void OnCheckEntitlement(const StoreProduct& product, EntitlementStatus status) = 0;
  virtual void OnPurchaseFailed(const StoreOrder& order, PurchaseFailureReason reason) = 0;
  /// The payment waits for somebody's approval.
  virtual void OnPurchaseDeferred(const StoreOrder& order) = 0;

protected:
  ~BillingListener() = default;
};

/// The store's billing service.
class Billing {
public:
  /// Hears nothing on success, or else what went wrong.
  using Done = std::function<void(const std::optional<std::string>& error)>;

  /// Null ends the answers.
  virtual void setListener(BillingListener* listener) = 0;
  virtual void initializeServices(const std::string& environment, Done done) = 0;
  virtual void connect(Done done) = 0;

  virtual void fetchProducts(std::vector<ProductDefinition> definitions) = 0;
  /// Among those fetched.
  virtual std::optional<StoreProduct> findProduct(const std::string& id) const = 0;
  virtual void fetchPurchases() = 0;
  /// Also brings about a fetch of the purchases.
  virtual void restoreTransactions(Done done) = 0;

  virtual void purchase(const StoreProduct& product) = 0;
  virtual void confirm(const StoreOrder& order) = 0;
  virtual void checkEntitlement(const StoreProduct& product) = 0;

  /// The key of a store that makes its own. Any other's stands in the settings, and it answers "".
  virtual std::string publicKey() { return {}; }

protected:
  ~Billing() = default;
};

} // namespace brixo
