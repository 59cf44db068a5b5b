/*
 * Turns store orders into what the player owns. grant() handles one product: removal of ads, mark
 * of ownership, then the subscription or the daily pack. handleFetchedPurchsed() first checks the
 * subscriptions and daily packs already known, then passes each confirmed order to restore(),
 * which requires a valid receipt. Pending and deferred orders are only logged.
 */
#include "sdk/store/Entitlements.h"

#include "base/Log.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/store/ReceiptValidator.h"
#include "sdk/store/StoreEvents.h"

namespace brixo {

void logDeferred(const StoreOrder& order) {
  for (const StoreProduct& item : order.cart)
    logLine("corvelkit: IAP OnPurchaseDeferred: cartItem.Product={}", item.id);
}

void Entitlements::grant(const std::string& sku, int64_t purchaseDate) {
  isPurchase = 1;
  const auto package = catalogue_.listCurr().listWithSku.valueOr(sku, nullptr);
  if (!package) return logLine("corvelkit: IAP buy success but list not contain sku = {}", sku);
  // Ads first: their removal goes to the disk at once, and the marks that say it was granted must not get there sooner.
  if (package->rcv.removeads > 0) AdsHelper::setRemoveAds(package->rcv.removeads);
  if (package->typeInapp == ProductType::NonConsumable) prefs().setInt(package->ownedKey(), 1);
  // A subscription ends here, so it does not open a daily pack even if it has a period.
  if (package->isSubscription()) return subscriptions_.onBuySubSuccess(package);
  if (package->periodSub > 0) DailyPacks::open(*package, purchaseDate);
}

void Entitlements::handleFetchedPurchsed(const StoreOrders& orders) {
  logLine("corvelkit: IAP handleFetchedPurchsed");
  subscriptions_.checkStartSub(catalogue_.listCurr());
  dailyPacks_.checkTime4FakeSub();

  bool sawSubscription = false;
  // The operator |= calls restore() for each order; a short-circuiting || would skip the orders
  // after the first subscription.
  for (const StoreOrder& order : orders.confirmed) sawSubscription |= restore(order);
  for (size_t i = 0; i < orders.pending.size(); ++i) logLine("corvelkit: IAP handleFetchedPurchsed PendingOrders");
  for (const StoreOrder& order : orders.deferred) {
    logLine("corvelkit: IAP handleFetchedPurchsed DeferredOrders");
    logDeferred(order);
  }

  if (!sawSubscription) subscriptions_.checkHandSub();
  subscriptions_.checkHasSubContainRemoveAds();
}

bool Entitlements::restore(const StoreOrder& order) {
  logLine("corvelkit: IAP handleFetchedPurchsed ConfirmedOrders");
  // An order with an empty cart has no product to validate against. Returning for it also keeps
  // the cart[0] below within bounds.
  const auto purchaseDate =
      order.cart.empty() ? std::nullopt : ReceiptValidator::validate(order.receipt, order.cart[0].id);
  if (!purchaseDate) return false;
  ReceiptValidator::isIAPTest(order.receipt);
  logLine("corvelkit: IAP handleFetchedPurchsed is check ok");

  bool hasSubscription = false;
  for (const auto& [productId, info] : order.purchased) {
    // An entry without subscription info is an ordinary product. It is restored under the id that
    // the receipt was validated with.
    if (!info) {
      logLine("corvelkit: IAP handleFetchedPurchsed restore productId={} ", productId);
      restoreProduct(order.cart[0].id, *purchaseDate);
      continue;
    }
    logLine("corvelkit: IAP handleFetchedPurchsed sub productId={} pdate={}, pe={}, pr={}", productId,
            dateText(info->purchaseDate), dateText(info->expireDate), info->remainingSeconds);
    const auto package = catalogue_.listCurr().listWithSku.valueOr(productId, nullptr);
    if (package) subscriptions_.ReceiveSubscriptionProduct(*info, package);
    // Counts even when the list does not contain the package, so checkHandSub() is then left out.
    hasSubscription = true;
  }
  return hasSubscription;
}

void Entitlements::restoreProduct(const std::string& sku, int64_t purchaseDate) {
  const PkgObject* package = catalogue_.withSku(sku);
  // grant() sets this mark for a non-consumable, so the next fetch neither grants it nor raises
  // the event again.
  if (!package || prefs().getInt(package->ownedKey()) != 0) return;
  grant(sku, purchaseDate);
  StoreEvents::OnRestoredPurchased.raise(package->id);
}

} // namespace brixo
