#pragma once

#include <vector>

#include "base/Random.h"

namespace brixo::ZAV {

/// Deals items at random, each once. When all are out it starts over.
template <class T>
class Deck {
public:
  explicit Deck(std::vector<T> items) : all(std::move(items)) {}

  T draw() {
    if (left.empty()) left = all;
    std::swap(rng().pick(left), left.back());
    T item = std::move(left.back());
    left.pop_back();
    return item;
  }

private:
  std::vector<T> all, left;
};

} // namespace brixo::ZAV
