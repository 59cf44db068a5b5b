/*
 * Keeps one running total of gold that is stored but not yet shown, to which each holder adds its
 * amount and from which it takes it back once.
 */
#include "game/common/HeldGold.h"

#include "base/Numbers.h"
#include "game/common/DataManager.h"

namespace brixo {
namespace {

int64_t held = 0;

} // namespace

HeldGold::HeldGold(int amount, std::string location) {
  const int before = DataManager::Gold();
  GameRes::AddRes(RES_type::GOLD, amount, {.desUpdate = std::move(location)});
  // Holds what the store really gained, so a negative amount holds nothing.
  amount_ = std::max(DataManager::Gold() - before, 0);
  held += amount_;
}

HeldGold& HeldGold::operator=(HeldGold&& other) noexcept {
  // Releasing first would drop its own amount.
  if (this == &other) return *this;
  release();
  amount_ = std::exchange(other.amount_, 0);
  return *this;
}

void HeldGold::show(float delay) {
  if (amount_ == 0) return;
  // With 150 stored and 50 held here, the event carries 100 and 150.
  const int before = DataManager::ShownGold();
  release();
  DataManager::OnAddGold.raise(before, DataManager::ShownGold(), delay);
}

int HeldGold::heldBack() { return saturate<int>(held); }

void HeldGold::release() { held -= std::exchange(amount_, 0); }

} // namespace brixo
