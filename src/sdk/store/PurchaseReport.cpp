/*
 * Turns the steps of a purchase into analytics events. A click or a failure sends one event named
 * after the product, while a success goes to several services. The revenue calls of a success get
 * a configured share of the price and are made only when price and currency pass a check; its
 * other events go out regardless. Nothing is kept between calls, so reporting an order twice
 * counts it twice.
 */
#include "sdk/store/PurchaseReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/analytics/AdjustHelper.h"
#include "sdk/analytics/AppsFlyerHelperScript.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/analytics/LogEventApi.h"
#include "sdk/core/InstallOrigin.h"
#include "sdk/core/StoredInt.h"

namespace brixo::PurchaseReport {
namespace {

/// Event names allow no dots, and little room.
std::string shortId(const std::string& sku) {
  // The second argument is the excess over 25 characters: 5 for an id of 30, 0 for one of 10.
  // Taking the maximum first keeps the unsigned subtraction from wrapping for short ids. Swapping
  // dots for underscores leaves the length as it was, so measuring `sku` is enough.
  constexpr size_t longest = 25;
  return text::cut(text::replaceAll(sku, ".", "_"), std::max(text::length(sku), longest) - longest);
}

bool cameFromPurchaseCampaign() {
  const AppsFlyerHelperScript* attribution = AppsFlyerHelperScript::Find();
  return attribution && attribution->checkSameSource("fb") && installOrigin().mediaCampain.value.starts_with("iap_");
}

/// The store's figures, as they go on to the analytics; a price that can be no purchase's, or a currency that is no
/// currency's code, reports no revenue.
bool isRevenue(const StoreProduct& product, float value) {
  // Plain ASCII ranges, so neither the locale nor a negative char can let another byte through.
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const std::string& currency = product.currencyCode;
  const bool isCode = currency.size() == 3 && std::ranges::all_of(currency, isLetter);
  if (product.price.micros >= 0 && std::isfinite(value) && isCode) return true;
  // The rejected currency can hold arbitrary bytes, so it is encoded before it enters the log
  // line.
  logLine("corvelkit: IAP {0} reports no revenue: price micros={1} currency={2}", product.id, product.price.micros,
          text::percentEncode(currency));
  return false;
}

} // namespace

void click(const std::string& sku) { FIRhelper::logEvent("IAP_click_" + shortId(sku)); }

void failure(const std::string& sku) { FIRhelper::logEvent("IAP_fail_" + shortId(sku)); }

void success(const StoreProduct& product, const std::string& transactionId, const std::string& buyWhere) {
  // A percentage: with 70, a price of 10 is reported as 7, which AppsFlyer gets as the text
  // "7.0000".
  const int per = storedShare("cf_per_post_iap", 70);
  const float value = product.price.toFloat() * static_cast<float>(per) / 100;
  FIRhelper::logEvent("IAP_suc_purchase");
  FIRhelper::logEvent("IAP_suc_" + shortId(product.id));
  if (cameFromPurchaseCampaign()) FIRhelper::logEvent("IAP_suc_fb_" + shortId(product.id));
  if (isRevenue(product, value)) {
    // AppsFlyer hears of revenue only from a share of 50 upwards; the call below has no such
    // limit.
    if (per >= 50) AppsFlyerHelperScript::logPurchase(product.id, fmt::format("{:.4f}", value), product.currencyCode);
    Myapi::LogEventApi::Instance().logInApp(product.id, transactionId, "", product.currencyCode, value, buyWhere);
  }
  AdjustHelper::LogEvent(AdjustEventName::Inapp, {{"producId", product.id}});
}

} // namespace brixo::PurchaseReport
