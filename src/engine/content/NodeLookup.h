#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace brixo {

/// What a Ref wants from a node: the node itself, or one of its components.
struct Wanted {
  const std::type_info& type;
  /// Null when the node has no such thing.
  Object* (*pick)(Node&);

  static Wanted anyNode();
};

/// Follows an address of a content file, and throws ContentError when it leads nowhere or to two places.
///
/// "." is the holder. "Name" and "Name/Child" are the nearest match that has what is wanted: first below the holder,
/// then below its parent, and so on up to the root of the file. "@Path" is a template, "@Path:Name" a node in it.
Object& lookUp(std::string_view address, Node* holder, const Wanted& wanted);
/// Looks only below `root`.
Object& lookBelow(std::string_view address, Node& root, const Wanted& wanted);

} // namespace brixo
