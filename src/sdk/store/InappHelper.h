#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/store/PurchaseFlow.h"

namespace brixo::corvel::sdk {

/// The front of purchases: the catalogue's lookups, the store's prices and events, and buying. `skuid` is the game's
/// id of a package.
class InappHelper : public Component, public SharedInstance<InappHelper>, public Catalogue, public StoreEvents {
public:
  static constexpr auto fields() { return Fields{FIELD(_handleSub)}; }

  /// True when the store has been asked. Unless the package is unknown or another purchase runs, the callback hears
  /// once, later. The caller hands out the package's coins.
  bool BuyPackage(const std::string& skuid, std::string where, PurchaseHandler cb);
  bool BuySubscription(const std::string& skuid, std::string where, PurchaseHandler cb);
  static void RestorePurchases();

  // The store's own where it knows the product, and otherwise the catalogue's.
  std::string getPrice(std::string_view skuid) const;
  std::string getCurrency(std::string_view skuid) const;
  Price getPriceDecimal(std::string_view skuid) const;
  /// 0 unless the store knows the product.
  Price getDecimalPrice(std::string_view skuid) const;

  const std::string& CurrencyCode() const { return flow_.value().CurrencyCode; }
  int isGetProductsInfo() const { return static_cast<int>(flow_.value().isGetProductsInfo); }
  static int isPurchase() { return Entitlements::isPurchase; }
  bool isExpireSub(std::string_view skuid) const;
  void checkTime4FakeSub() { entitlements_.value().checkTime4FakeSub(); }

  static void onclickPolicy();
  static void onclickTermsofuse();

private:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  std::optional<StoreProduct> storeProduct(std::string_view skuid) const;

  Ref<HandleSub> _handleSub;
  std::optional<Entitlements> entitlements_;
  std::optional<PurchaseFlow> flow_;
};

} // namespace brixo::corvel::sdk

namespace brixo {
using corvel::sdk::InappHelper;
}
