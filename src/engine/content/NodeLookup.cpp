/*
 * Resolves addresses to objects in a node tree. lookUp() chooses the route: a template for "@",
 * the holder for ".", and otherwise a search that widens from the holder to its ancestors. The
 * searches go through search() and pickAt(), which count a node only if Wanted::pick finds
 * something in it, and present() turns a null result into a ContentError.
 */
#include "engine/content/NodeLookup.h"

#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/content/ContentFiles.h"

namespace brixo {
namespace {

// For "Arm/Hand" the candidate must be called "Arm", and "Hand" goes to findChild(). A node with
// the right name but without the wanted component gives null, so the search continues past it.
Object* pickAt(std::string_view address, Node& candidate, const Wanted& wanted) {
  const size_t slash = address.find('/');
  if (candidate.name != address.substr(0, slash)) return nullptr;
  const Ref<Node> node = slash == std::string_view::npos ? &candidate : candidate.findChild(address.substr(slash + 1));
  return node ? wanted.pick(*node) : nullptr;
}

/// Level by level, so that the shallowest match wins.
Object* search(std::string_view address, std::vector<Node*> level, const Wanted& wanted) {
  while (!level.empty()) {
    Object* match = nullptr;
    std::vector<Node*> below;
    for (Node* node : level) {
      Object* here = pickAt(address, *node, wanted);
      // The level is scanned to its end even after a match, since a second match on it makes the
      // address ambiguous.
      if (here && match) throw ContentError(fmt::format("\"{}\" fits more than one node", address));
      if (here) match = here;
      below.insert(below.end(), node->children().begin(), node->children().end());
    }
    if (match) return match;
    level = std::move(below);
  }
  return nullptr;
}

Object& present(Object* match, std::string_view address, const Wanted& wanted) {
  if (!match) throw ContentError(fmt::format("there is no {} at \"{}\"", typeName(wanted.type), address));
  return *match;
}

Object& lookInTemplate(std::string_view address, const Wanted& wanted) {
  const size_t colon = address.find(':');
  Node& root = content().templateAt(address.substr(0, colon));
  if (colon != std::string_view::npos) return lookBelow(address.substr(colon + 1), root, wanted);
  return present(wanted.pick(root), address, wanted);
}

} // namespace

Wanted Wanted::anyNode() {
  return {typeid(Node), [](Node& node) -> Object* { return &node; }};
}

Object& lookUp(std::string_view address, Node* holder, const Wanted& wanted) {
  if (address.starts_with('@')) return lookInTemplate(address.substr(1), wanted);
  if (address == ".") return present(holder ? wanted.pick(*holder) : nullptr, address, wanted);
  Object* match = nullptr;
  // Each round starts at the ancestor itself, so its own name can match too. A null holder skips
  // the loop and ends in the error below.
  for (Ref<Node> around = holder; around && !match; around = around->parent()) {
    match = search(address, {around.get()}, wanted);
  }
  return present(match, address, wanted);
}

Object& lookBelow(std::string_view address, Node& root, const Wanted& wanted) {
  // Starting from the children keeps the root itself from matching, which also holds for the part
  // after the colon in "@Path:Name".
  return present(search(address, {root.children().begin(), root.children().end()}, wanted), address, wanted);
}

} // namespace brixo
