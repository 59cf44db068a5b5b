/*
 * Walks the scene from its top nodes down and appends to one string: a line for each shown node,
 * then its components' references, then its children.
 */
#include "playtest/Tree.h"

#include <fmt/format.h>

#include "base/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "playtest/Place.h"

namespace brixo::playtest {
namespace {

// For a polymorphic class, typeid of a reference gives the object's actual class, not the base.
std::string className(const Component& component) { return typeName(typeid(component)); }

std::string whereabouts(const Node& node) {
  if (!node.isShownInScene()) return "hidden";
  const auto point = screenPoint(node);
  if (!point) return "off screen";
  const Vec2 inWindow = toWindow(*point);
  return fmt::format("{:.0f},{:.0f}", inWindow.x, inWindow.y);
}

// A node that is not shown takes its whole subtree with it. References share the children's
// indentation, and the dash tells them apart.
void describe(const Node& node, const std::string& indent, std::string& out) {
  if (!node.isShown()) return;
  out += fmt::format("{}{} at {}", indent, node.name, whereabouts(node));
  for (const auto& component : node.components()) out += " [" + className(*component) + "]";
  if (const auto label = node.find<Label>()) out += " \"" + label->text + "\"";
  out += '\n';
  for (const auto& component : node.components()) {
    for (const NamedRef& ref : refsOf(*component)) {
      // The target is tested first, since an empty reference has no node to locate.
      const std::string state = ref.target ? whereabouts(*nodeOf(ref.target)) : "absent";
      out += fmt::format("{}  - {}{} {}\n", indent, className(*component), ref.path, state);
    }
  }
  for (const Node* child : node.children()) describe(*child, indent + "  ", out);
}

} // namespace

std::string describeScene() {
  std::string out;
  for (const Node* root : scene().top().children()) describe(*root, "", out);
  return out;
}

} // namespace brixo::playtest
