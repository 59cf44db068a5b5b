/*
 * Duplicates a node tree in two passes. The first builds nodes and components below the scene's
 * backstage and notes each original beside its twin. The second rewrites the Refs in the copied
 * fields, so that those into the original tree lead into the copy. `place` then moves the result
 * to where the options want it.
 */
#include "engine/scene/Copy.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace brixo {
namespace {

class Copier final : public RefVisitor {
public:
  Node& copy(const Node& original) {
    Node& twin = copyTree(original, scene().backstage());
    // Sorted by the original's address for the binary search in `visit`. The Refs wait until now
    // because a field may point to something that is copied after its own component.
    std::ranges::sort(twins_, {}, &Twin::first);
    for (const auto& [type, component] : components_) type->visitRefs(*component, *this);
    return twin;
  }

private:
  using Twin = std::pair<const Object*, Object*>;

  Object* visit(Object* target) override {
    const auto twin = std::ranges::lower_bound(twins_, target, std::less{}, &Twin::first);
    // A target outside the copied tree has no twin and stays as it is, and so does null.
    return twin != twins_.end() && twin->first == target ? twin->second : target;
  }

  Node& copyTree(const Node& original, Node& parent) {
    Node& twin = parent.addChild(original.name);
    twins_.emplace_back(&original, &twin);
    twin.layer = original.layer;
    twin.setShown(original.isShown());
    twin.setLocalPosition(original.localPosition());
    twin.setLocalRotation(original.localRotation());
    twin.setLocalScale(original.localScale());
    for (const auto& component : original.components()) copyComponent(*component, twin);
    for (const Node* below : original.children()) copyTree(*below, twin);
    return twin;
  }

  void copyComponent(Component& original, Node& onto) {
    const ComponentType* type = ComponentType::of(original);
    if (!type || !type->make) throw std::logic_error("cannot copy the unregistered " + typeName(typeid(original)));
    Component& twin = onto.attach(type->make());
    twin.setEnabled(original.isEnabled());
    type->copyFields(twin, original);
    twins_.emplace_back(&original, &twin);
    components_.emplace_back(type, &twin);
  }

  /// Each original beside its copy, in the originals' order once the tree is copied.
  std::vector<Twin> twins_;
  std::vector<std::pair<const ComponentType*, Component*>> components_;
};

} // namespace

Node& copyOf(const Node& original, const CopyOptions& options) {
  Node& twin = Copier().copy(original);
  place(twin, options);
  return twin;
}

void place(Node& node, const CopyOptions& options) {
  const bool shown = options.shown.value_or(node.isShown());
  // Hidden during the move, so that enable hooks find the final parent and position. The position
  // comes after `setParent` because it is converted through the new parent.
  node.hide();
  node.setParent(options.parent, Keep::Local);
  if (options.position) node.setPosition(*options.position);
  node.setShown(shown);
}

} // namespace brixo
