/*
 * Joins the catalogue, the store and the subscription records into the one component the game buys
 * through. onCreate builds the entitlements and the purchase flow, onStart connects the flow to
 * the store, and each update lets it retry orders that had to wait. The price getters ask the
 * store first and fall back on the catalogue.
 */
#include "sdk/store/InappHelper.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/content/Register.h"
#include "platform/Settings.h"
#include "sdk/core/StoreLinks.h"

namespace brixo::corvel::sdk {
namespace {

void openLink(std::string_view settingPath) {
  // A setting that is empty opens nothing.
  if (const std::string link = setting(settingPath); !link.empty()) StoreLinks::gotoLink(link);
}

} // namespace

REGISTER_COMPONENT(InappHelper);

void InappHelper::onCreate() {
  // An instance that fails to claim its place leaves flow_ empty, which is why onStart and
  // onUpdate test it.
  if (!claimInstance()) return;
  // The entitlements are built while the arguments are evaluated, so they exist before the flow
  // that refers to them. They are declared before flow_ as well, and so outlive it on destruction.
  flow_.emplace(service<Billing>(), *this, entitlements_.emplace(*this, *_handleSub));
  initData(); // the shop reads its amounts at boot, whether or not the store has answered by then
}

void InappHelper::onStart() {
  if (flow_) flow_->start();
}

void InappHelper::onUpdate() {
  if (!flow_) return;
  flow_->deliverHeldOrders();
  flow_->confirmSavedOrders();
}

bool InappHelper::BuyPackage(const std::string& skuid, std::string where, PurchaseHandler cb) {
  return flow_.value().BuyPackage(skuid, std::move(where), std::move(cb));
}

bool InappHelper::BuySubscription(const std::string& skuid, std::string where, PurchaseHandler cb) {
  // A subscription that is already listed is refused here, and the callback is then not called.
  return !_handleSub->hasSub(skuid) && BuyPackage(skuid, std::move(where), std::move(cb));
}

void InappHelper::RestorePurchases() {
  logLine("corvelkit: IAP RestorePurchases Click");
  service<Billing>().restoreTransactions([](const auto& error) {
    logLine("corvelkit: IAP OnTransactionsRestored={} error={}", text::boolean(!error), error.value_or(""));
  });
}

std::optional<StoreProduct> InappHelper::storeProduct(std::string_view skuid) const {
  // The game's id is turned into the store's sku before the store is asked; an id the catalogue
  // lacks gives no product.
  const PkgObject* package = withId(skuid);
  return package ? service<Billing>().findProduct(package->sku) : std::nullopt;
}

std::string InappHelper::getPrice(std::string_view skuid) const {
  const auto product = storeProduct(skuid);
  return product ? product->priceText : orBlank(skuid).price;
}

std::string InappHelper::getCurrency(std::string_view skuid) const {
  const auto product = storeProduct(skuid);
  return product ? product->currencyCode : orBlank(skuid).currency;
}

Price InappHelper::getPriceDecimal(std::string_view skuid) const {
  const auto product = storeProduct(skuid);
  // The fallback takes vip as whole units of currency: a vip of 5 becomes 5 * microsPerUnit.
  return product ? product->price : Price{orBlank(skuid).vip * Price::microsPerUnit};
}

Price InappHelper::getDecimalPrice(std::string_view skuid) const {
  return storeProduct(skuid).value_or(StoreProduct{}).price;
}

bool InappHelper::isExpireSub(std::string_view skuid) const {
  // A package that is not a subscription counts as expired, without a look at the records.
  return !orBlank(skuid).isSubscription() || _handleSub->isExpired(skuid);
}

void InappHelper::onclickPolicy() { openLink("store.privacyPolicy"); }

void InappHelper::onclickTermsofuse() { openLink("store.termsOfUse"); }

} // namespace brixo::corvel::sdk
