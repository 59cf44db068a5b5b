#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace brixo {

/// A small map that enumerates in insertion order. An entry keeps its address until it is erased, and insertion
/// disturbs no walk. Lookups are linear: it is meant for dozens of entries, not thousands.
template <class Key, class Value>
class OrderedMap {
public:
  using value_type = std::pair<const Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) set(key, value);
  }
  OrderedMap(const OrderedMap&) = default;
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap other) noexcept {
    entries_.swap(other.entries_);
    return *this;
  }
  bool operator==(const OrderedMap&) const = default;

  /// The key's value, or null.
  Value* find(const auto& key) { return findIn(entries_, key); }
  const Value* find(const auto& key) const { return findIn(entries_, key); }
  bool contains(const auto& key) const { return find(key) != nullptr; }
  /// The key's value; throws std::out_of_range without one.
  Value& at(const auto& key) { return present(find(key)); }
  const Value& at(const auto& key) const { return present(find(key)); }
  Value valueOr(const auto& key, Value fallback) const {
    const Value* value = find(key);
    return value ? *value : fallback;
  }

  /// The key's value, appended as a default one when it is missing.
  Value& operator[](const Key& key) {
    if (Value* value = find(key)) return *value;
    return entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::tuple()).second;
  }
  /// Replaces the key's value in its place, or appends it.
  Value& set(Key key, Value value) {
    if (Value* old = find(key)) return *old = std::move(value);
    return entries_.emplace_back(std::move(key), std::move(value)).second;
  }
  /// Appends the entry unless the key is there already; answers whether it did.
  bool add(Key key, Value value) {
    if (contains(key)) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }
  bool erase(const auto& key) {
    return entries_.remove_if([&](const value_type& entry) { return entry.first == key; }) > 0;
  }
  void clear() { entries_.clear(); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

private:
  static auto* findIn(auto& entries, const auto& key) {
    const auto found = std::ranges::find_if(entries, [&](const value_type& entry) { return entry.first == key; });
    return found == entries.end() ? nullptr : &found->second;
  }
  static auto& present(auto* value) {
    if (!value) throw std::out_of_range("the map has no such key");
    return *value;
  }

  std::list<value_type> entries_;
};

} // namespace brixo
