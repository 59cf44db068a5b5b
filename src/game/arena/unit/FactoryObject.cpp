/*
 * Resolves pool names through a cache and gives objects back, at once or after a delay.
 */
#include "game/arena/unit/FactoryObject.h"

#include "engine/time/Scheduler.h"

namespace brixo::ZAV {

Pool& FactoryObject::pool(std::string_view name) {
  // Finding a pool by its name walks the whole scene.
  static std::map<std::string, Ref<Pool>, std::less<>> known;
  Ref<Pool>& pool = known[std::string(name)];
  // An entry that tests empty is looked up again, which covers the first request for a name.
  if (!pool) pool = Pool::named(name);
  return *pool;
}

void FactoryObject::Despawn(std::string_view poolName, Node& object, float delay, Ref<Node> parent) {
  const auto giveBack = [&home = pool(poolName), &object, parent] {
    home.giveBack(object);
    if (parent) object.setParent(parent);
  };
  if (delay <= 0) return giveBack();
  // The wait is bound to this loan of the object, not to its node.
  scheduler().after(pool(poolName).loanOf(object), delay, giveBack);
}

} // namespace brixo::ZAV
