/*
 * Turns the reward strings of a package into maps from name to amount, and checks beforehand
 * whether they can be read. Each getter parses its string on demand and keeps the result, so a
 * string changed after that has no effect on a filled map. unreadableGrant reads the strings
 * directly and leaves those maps alone.
 */
#include "sdk/store/InappRcvObject.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "sdk/core/LoggedFailure.h"

namespace brixo {
namespace {

// "gold:1000,gem:5" becomes gold = 1000 and gem = 5. An entry that is not a name and a value is
// skipped, while one that throws ends the reading and leaves the earlier entries in the cache. An
// empty result is not remembered as parsed, so the next call reads the string again.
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

// "1#3#5" becomes the list 1, 3, 5.
InappRcvItemsObject parseValues(std::string_view values) {
  InappRcvItemsObject equipment;
  for (const std::string& value : text::split(values, "#")) equipment.listValue.push_back(text::parseInt(value));
  return equipment;
}

/// The first entry of a reward string that cannot be granted, and why.
std::optional<std::string> unreadableEntry(std::string_view rewards, bool isAmount) {
  for (const std::string& entry : text::split(rewards, ",")) {
    if (entry.empty()) continue;
    const auto parts = text::split(entry, ":");
    if (parts.size() != 2) return fmt::format("\"{}\" gives no amount", entry);
    // An amount is checked as one number, whereas a list of equipment is checked value by value:
    // "sword:1#3" passes for equipment but not for money.
    for (const std::string& value : isAmount ? std::vector{parts[1]} : text::split(parts[1], "#")) {
      const auto number = text::toInt(value);
      if (!number) return fmt::format("\"{}\" is no 32-bit whole number", value);
      if (isAmount && *number < 0) return fmt::format("\"{}\" is below zero", value);
    }
  }
  return std::nullopt;
}

} // namespace

std::optional<std::string> InappRcvObject::unreadableGrant() const {
  // The first fault found is the one returned, with the name of its field in front.
  if (auto why = unreadableEntry(money, true)) return "money " + *why;
  if (auto why = unreadableEntry(items, true)) return "items " + *why;
  if (auto why = unreadableEntry(equipments, false)) return "equipments " + *why;
  return std::nullopt;
}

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
