#pragma once

#include <fmt/format.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Billing.h"
#include "sdk/store/Entitlements.h"
#include "sdk/store/PendingOrders.h"
#include "sdk/store/PurchaseRequest.h"

namespace brixo {

/// The conversation with the store: connecting, and each order from its request to its confirmation.
class PurchaseFlow final : private BillingListener {
public:
  enum class Products { Failed = -1, NotFetched = 0, Fetched = 1 };

  Products isGetProductsInfo = Products::NotFetched;
  /// That of the last product fetched.
  std::string CurrencyCode;

  PurchaseFlow(Billing& store, Catalogue& catalogue, Entitlements& entitlements);
  ~PurchaseFlow();

  void start();
  /// Takes up the paid orders that were waiting for the game to listen.
  void deliverHeldOrders();
  bool BuyPackage(const std::string& skuid, std::string where, PurchaseHandler cb);
  /// Confirms the orders that waited for their goods to reach the disk, once they have.
  void confirmSavedOrders();

private:
  /// A paid order whose receipt has been checked.
  struct Payment {
    StoreProduct product;
    std::string transactionId;
    int64_t purchaseDate;
    bool isSandbox;
  };

  void ConnectToStore();
  void fetchInitialProducts();
  void fetchPurchases();
  bool answersDuplicate();
  void waitForProducts();
  void reBuyAffterFetchedProducts();
  bool beginPurchase(fmt::format_string<const std::string&> confirmLine,
                     fmt::format_string<const std::string&> buyLine);
  bool mustWaitForGame(const std::string& sku) const;
  void confirmOnceSaved(const StoreOrder& order, bool isSaved);
  /// Fails the request while an order of its product waits to be saved: that order can be neither confirmed nor
  /// bought again before.
  bool waitsForSave(const std::string& sku);
  void accept(const Payment& payment);
  void handlePurchaseSuc(const Payment& payment);
  void handlePurchaseFaild(const std::string& sku, std::string_view reason);

  void OnStoreDisconnected(const std::string& message) override;
  void OnProductsFetched(const std::vector<StoreProduct>& products) override;
  void OnProductsFetchFailed(const std::string& reason) override;
  void OnPurchasesFetched(const StoreOrders& orders) override;
  void OnPurchasesFetchFailed() override;
  void OnPurchasePending(const StoreOrder& order) override;
  void OnPurchaseConfirmed(const StoreOrder& order, std::optional<PurchaseFailureReason> failure) override;
  void OnCheckEntitlement(const StoreProduct& product, EntitlementStatus status) override;
  void OnPurchaseFailed(const StoreOrder& order, PurchaseFailureReason reason) override;
  void OnPurchaseDeferred(const StoreOrder& order) override;

  Lifetime lifetime_;
  Billing& m_StoreController;
  Catalogue& catalogue_;
  Entitlements& entitlements_;
  PurchaseRequest request_;
  PendingOrders pending_;
  std::vector<StoreOrder> held_;
  /// Granted orders whose goods and entry have not reached the disk yet.
  std::vector<StoreOrder> unsaved_;
  /// By store product id: the subscriptions that are paid and wait for their entitlement.
  OrderedMap<std::string, Payment> unentitled_;
  /// The transactions of those that have been granted, since a second delivery may still be on its way.
  std::set<std::string> entitled_;
  /// The store has been connected.
  bool statusInit = false;
  /// Fetches are answered in the order in which they were asked.
  int fetchesAsked_ = 0, fetchesAnswered_ = 0;
};

} // namespace brixo
