#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Fields.h"
#include "base/OrderedMap.h"

namespace brixo {

struct InappRcvItemsObject {
  std::vector<int> listValue;
};

/// What a package gives.
class InappRcvObject {
public:
  static constexpr auto fields() {
    return Fields{FIELD(vipPoint), FIELD(removeads), FIELD(money), FIELD(items), FIELD(equipments)};
  }

  int vipPoint = 0;
  /// The bits for `setRemoveAds`. The value 4 ends with its subscription.
  int removeads = 0;
  /// "gold:1000,gem:5".
  std::string money, items;
  /// "sword:1#3#5".
  std::string equipments;

  // A bad entry is logged, and ends the list.
  const OrderedMap<std::string, int>& getMoneys() const;
  const OrderedMap<std::string, int>& getItems() const;
  const OrderedMap<std::string, InappRcvItemsObject>& getEquipments() const;

  int getMoney(std::string_view key) const { return key.empty() ? 0 : getMoneys().valueOr(key, 0); }
  int getItem(std::string_view key) const { return key.empty() ? 0 : getItems().valueOr(key, 0); }
  const InappRcvItemsObject* getEquipment(std::string_view key) const {
    return key.empty() ? nullptr : getEquipments().find(key);
  }
  /// What keeps a purchase from granting what the catalogue means: an entry without an amount, or an amount that
  /// is no 32-bit whole number or, for money and items, below zero. None when every entry reads.
  std::optional<std::string> unreadableGrant() const;
  /// It holds something that only the game can hand out.
  bool hasGoods() const { return !getMoneys().empty() || !getItems().empty() || !getEquipments().empty(); }

private:
  mutable OrderedMap<std::string, int> dicMoneys, dicItems;
  mutable OrderedMap<std::string, InappRcvItemsObject> dicEquipments;
};

} // namespace brixo
