/*
 * Hands out table slots with generation counters, so that an Id tells its object from a later one
 * in the same slot.
 */
#include "engine/scene/Object.h"

#include <stdexcept>
#include <vector>

#include "base/TypeName.h"

namespace brixo {
namespace {

struct Slots {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> vacant;
};

Slots& slots() {
  static auto* const table = new Slots; // never destroyed: statics hold Refs
  return *table;
}

} // namespace

void Object::claimSlot() {
  auto& [generations, vacant] = slots();
  if (vacant.empty()) {
    vacant.push_back(static_cast<uint32_t>(generations.size()));
    generations.push_back(1);
    // Growth may have moved the table, and `isAlive` reads through this pointer.
    generations_ = generations.data();
  }
  id_ = {vacant.back(), generations[vacant.back()]};
  vacant.pop_back();
}

void Object::releaseSlot() {
  if (!id_.isAlive()) return;
  // The new number makes the Ids given out so far stale. A counter that wraps to 0, the mark of a
  // null Id, retires its slot.
  if (++slots().generations[id_.index] != 0) slots().vacant.push_back(id_.index);
}

void throwAbsent(const std::type_info& type) { throw std::logic_error("used an absent " + typeName(type)); }

} // namespace brixo
