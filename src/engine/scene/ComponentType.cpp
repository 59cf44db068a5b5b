/*
 * Keeps one table of component classes, filled through `add` and searched by content name or by
 * the dynamic class of an instance. Both lookups answer the same entry. Its `visitRefs` then walks
 * those fields of a component that can hold Refs.
 */
#include "engine/scene/ComponentType.h"

#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace brixo {
namespace {

struct Registry {
  std::map<std::string_view, ComponentType> byName;
  std::unordered_map<const std::type_info*, const ComponentType*> byClass;
};

Registry& registry() {
  static Registry types;
  return types;
}

} // namespace

bool ComponentType::add(ComponentType type) {
  // Keeps what follows the last ':', so "game::Door" becomes "Door". Without a ':' `rfind` gives
  // npos, and npos + 1 is 0, which keeps the whole name.
  const std::string_view name = type.name = type.name.substr(type.name.rfind(':') + 1);
  const auto [entry, isNew] = registry().byName.emplace(name, std::move(type));
  if (!isNew) throw std::logic_error("two components are called " + std::string(name));
  // A std::map never moves its entries, so this pointer stays valid as more types are added.
  registry().byClass[entry->second.id] = &entry->second;
  return true;
}

const ComponentType* ComponentType::named(std::string_view name) {
  const auto entry = registry().byName.find(name);
  return entry == registry().byName.end() ? nullptr : &entry->second;
}

const ComponentType* ComponentType::of(const Component& component) {
  const auto entry = registry().byClass.find(&typeid(component));
  return entry == registry().byClass.end() ? nullptr : entry->second;
}

void ComponentType::visitRefs(Component& component, RefVisitor& visitor) const {
  for (const Member& member : members) {
    if (!member.type->visitRefs) continue;
    visitor.enterMember(member.name);
    member.type->visitRefs(member.in(component), visitor);
    visitor.leave();
  }
}

} // namespace brixo
