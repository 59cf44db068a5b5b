#pragma once

#include <variant>
#include <vector>

#include "sdk/ads/adapter/PlacementBook.h"

namespace brixo {

/// Names one of an adapter's dictionaries, whatever its kind of record.
class Dictionary {
public:
  template <class Record>
  constexpr Dictionary(Placements<Record> PlacementBook::*member) : member_(member) {}

  /// Calls `action` with the dictionary itself.
  decltype(auto) open(PlacementBook& book, auto action) const {
    return std::visit([&](auto member) { return action(book.*member); }, member_);
  }

  /// The record of exactly this name, or null.
  AdRecord find(PlacementBook& book, std::string_view name) const {
    return open(book, [&](auto& dic) -> AdRecord { return dic.valueOr(name, nullptr); });
  }
  /// Like `find`, but a missing record is made.
  AdRecord provide(PlacementBook& book, const std::string& name) const {
    return open(book, [&](auto& dic) -> AdRecord { return PlacementBook::recordNamed(dic, name); });
  }
  std::vector<AdRecord> records(PlacementBook& book) const {
    std::vector<AdRecord> all;
    open(book, [&](auto& dic) {
      for (const auto& entry : dic) all.push_back(entry.second);
    });
    return all;
  }

private:
  template <class Record>
  using Member = Placements<Record> PlacementBook::*;

  std::variant<Member<AdPlacementBanner>, Member<AdPlacementNative>, Member<AdPlacementFull>> member_;
};

} // namespace brixo
