#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/store/InappUtil.h"

namespace brixo {

/// The packages that the game sells in the player's country. A lookup of an unknown package answers nothing, 0 or
/// false.
class Catalogue {
public:
  /// Takes the downloaded list if there is a usable one, and otherwise the built-in one.
  void initData();
  /// Downloads the list that "mem_link_inapp" names, once.
  static void getListSkuApp();

  const InappCountryOb& listCurr() const { return current_; }
  PkgObject* withId(std::string_view skuId) const { return current_.listWithId.valueOr(skuId, nullptr).get(); }
  PkgObject* withSku(std::string_view sku) const { return current_.listWithSku.valueOr(sku, nullptr).get(); }

  const InappRcvObject* getReceiver(std::string_view skuId) const;
  int getMoneyRcv(std::string_view skuId, std::string_view key) const { return orBlank(skuId).rcv.getMoney(key); }
  int getItemRcv(std::string_view skuId, std::string_view key) const { return orBlank(skuId).rcv.getItem(key); }
  const InappRcvItemsObject* getEquipmentRcv(std::string_view skuId, std::string_view key) const {
    return orBlank(skuId).rcv.getEquipment(key);
  }
  bool getRemoveAllAds(std::string_view skuId) const { return (orBlank(skuId).rcv.removeads & 6) != 0; }
  bool getRemoveAdsFull(std::string_view skuId) const { return orBlank(skuId).rcv.removeads > 0; }
  int getPointVip(std::string_view skuId) const { return orBlank(skuId).vip; }
  int getDayReward(std::string_view skuId) const { return orBlank(skuId).periodSub; }
  int GetPurchaseDate(std::string_view skuId) const { return orBlank(skuId).dayPurchased; }
  /// A package of the list whose grant cannot be read: it is not offered, and an order for it is not confirmed.
  bool isWithheld(std::string_view sku) const;
  bool isWithheldId(std::string_view skuId) const;
  /// An unknown store id is answered as it is.
  std::string getSkuIdBySku(const std::string& sku) const;

protected:
  const PkgObject& orBlank(std::string_view skuId) const;

private:
  void use(std::string_view text);
  void withholdUnreadable(InappCountryOb& country);

  InappUtil::Countries listAll;
  InappCountryOb current_;
  std::vector<std::shared_ptr<PkgObject>> withheld_;
};

} // namespace brixo
