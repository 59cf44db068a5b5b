#pragma once

#include <memory>
#include <string>

#include "base/OrderedMap.h"
#include "platform/Billing.h"
#include "sdk/store/InappRcvObject.h"

namespace brixo {

/// One package of the catalogue.
struct PkgObject {
  /// The game's name for it, and the store's.
  std::string id, sku;
  ProductType typeInapp = ProductType::Consumable;
  /// Days: the length of a subscription, or of a consumable's daily pack.
  int periodSub = 0;
  /// Shown until the store has delivered its own.
  std::string price, currency;
  int vip = 0;
  /// 1: the store's price text is remembered, under `sku`.
  int memPrice = 0;
  int countRcvDaily = 0, dayPurchased = 0, dayRcvFakeSub = 0;
  InappRcvObject rcv, dailyRcv;

  bool isSubscription() const { return typeInapp == ProductType::Subscription; }

  // Its keys in the preference store.
  std::string ownedKey() const { return "iap_" + id + "_memp"; }
  std::string dayCountKey() const { return "iap_" + id + "_dayrcv"; }
  std::string purchaseDayKey() const { return "iap_" + id + "_daypur"; }
  std::string lastDayKey() const { return "iap_" + id + "_dayrcvpur"; }
};

/// The catalogue of one country. Both maps hold the same records.
struct InappCountryOb {
  std::string countryCode;
  OrderedMap<std::string, std::shared_ptr<PkgObject>> listWithId, listWithSku;
};

} // namespace brixo
