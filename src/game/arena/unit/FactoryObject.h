/*
 * Gives typed access to pools by name. Each call resolves the name through one private lookup,
 * then hands the work to that pool.
 */
#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Pool.h"

namespace brixo::ZAV {

/// The pools, by name.
class FactoryObject {
public:
  template <class T>
  static T& Spawn(std::string_view poolName, const Node& original, const CopyOptions& options = {}) {
    // T must sit on the template's own node. CharacterFactory resets what it takes from here
    // before handing it on.
    return pool(poolName).take(original, options).get<T>();
  }
  template <class T>
  static T& Spawn(std::string_view poolName, std::string_view templateName, const CopyOptions& options = {}) {
    // Looks the template up by name, then goes the same way as the overload above.
    return Spawn<T>(poolName, content().templateAt(templateName), options);
  }
  /// Without a parent it waits below the pool's own node.
  static void Despawn(std::string_view poolName, Node& object, float delay = 0, Ref<Node> parent = nullptr);
  static void stock(std::string_view poolName, const Node& original, int count) {
    pool(poolName).stock(original, count);
  }
  static Node& GetPoolTransform(std::string_view poolName) { return pool(poolName).node(); }

private:
  static Pool& pool(std::string_view name);
};

} // namespace brixo::ZAV
