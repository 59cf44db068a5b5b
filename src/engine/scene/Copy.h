#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace brixo {

/// Where a copy goes. It keeps the original's local placement, except for what is given here.
struct CopyOptions {
  /// Without one the copy is a root.
  Ref<Node> parent;
  /// In the world.
  std::optional<Vec3> position;
  /// Overrides the original's flag, as for a sample row that its list keeps hidden.
  std::optional<bool> shown;
};

/// A deep copy of a template or a live node: the declared fields of its components, with the Refs that point inside it
/// pointing inside the copy. If it is shown, its creation and enable hooks have run when this returns.
Node& copyOf(const Node& original, const CopyOptions& options = {});

/// Copies the component's node, and answers the component's twin.
template <std::derived_from<Component> T>
T& copyOf(const T& original, const CopyOptions& options = {}) {
  return copyOf(original.node(), options).template get<T>();
}

template <class T>
T& copyOf(const Ref<T>& original, const CopyOptions& options = {}) {
  return copyOf(*original, options);
}

/// Moves a node from wherever it waits to the place that the options give.
void place(Node& node, const CopyOptions& options);

} // namespace brixo
