#include "sdk/store/InappRcvObject.h"

#include "base/Text.h"
#include "sdk/core/LoggedFailure.h"

namespace brixo {
namespace {

template <class Value>
const OrderedMap<std::string, Value>& parseOnce(OrderedMap<std::string, Value>& cache, std::string_view rewards,
                                                Value (*parseValue)(std::string_view)) {
  if (!cache.empty()) return cache;
  logFailureOf([&] {
    for (const std::string& entry : text::split(rewards, ",")) {
      const auto parts = text::split(entry, ":");
      if (parts.size() != 2) continue;
      if (!cache.add(parts[0], parseValue(parts[1]))) throw std::runtime_error(parts[0] + " is listed twice");
    }
  });
  return cache;
}

InappRcvItemsObject parseValues(std::string_view values) {
  InappRcvItemsObject equipment;
  for (const std::string& value : text::split(values, "#")) equipment.listValue.push_back(text::parseInt(value));
  return equipment;
}

} // namespace

const OrderedMap<std::string, int>& InappRcvObject::getMoneys() const {
  return parseOnce(dicMoneys, money, text::parseInt);
}

const OrderedMap<std::string, int>& InappRcvObject::getItems() const {
  return parseOnce(dicItems, items, text::parseInt);
}

const OrderedMap<std::string, InappRcvItemsObject>& InappRcvObject::getEquipments() const {
  return parseOnce(dicEquipments, equipments, parseValues);
}

} // namespace brixo
