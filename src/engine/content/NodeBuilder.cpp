/*
 * Turns a description into nodes in two passes. build() starts each node blank or as a copy of a
 * template, then describe() applies the placement keys, attaches components and recurses into
 * children, while the fields of each component are only queued in unread_. readFields() fills the
 * queued components afterwards, so it has to follow build(), and the queued component pointers
 * must stay valid until then.
 */
#include "engine/content/NodeBuilder.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/content/Content.h"
#include "engine/content/NodeLookup.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Copy.h"

namespace brixo {
namespace {

// The blank name matters later: describeComponent() replaces an empty name with that of the
// component type.
Node& startFrom(const ContentReader& description, Node& parent) {
  const auto base = description.find("template");
  if (!base) return parent.addChild("");
  const auto path = base->as<std::string>();
  return *base->blame([&] { return &copyOf(content().finishedTemplate(path), {.parent = parent}); });
}

/// "Area" is the node's first Area and "Area#2" its second.
Component* existing(const Node& node, const ComponentType& type, int ordinal) {
  for (const auto& component : node.components()) {
    // The ordinal counts down on matching types only. For "Area#2" the first Area takes it from 2
    // to 1 and the second to 0, which ends the search. With a single Area the result is null and
    // the caller attaches another.
    if (ComponentType::of(*component) == &type && --ordinal == 0) return component.get();
  }
  return nullptr;
}

Vec3 readScale(const ContentReader& value) {
  Vec3 scale = value.as<Vec3>();
  // Two numbers such as [2, 3] scale a flat node, so z becomes 1, the factor that changes nothing.
  if (value.isArray() && value.elements().size() == 2) scale.z = 1;
  return scale;
}

} // namespace

Node& NodeBuilder::build(const ContentReader& description, Node& parent) {
  Node& node = startFrom(description, parent);
  describe(node, description);
  return node;
}

void NodeBuilder::describe(Node& node, const ContentReader& description) {
  for (const auto& [key, value] : description.members()) {
    if (key == "template" || describePlacement(node, key, value)) continue;
    if (key == "children") {
      for (const ContentReader& child : value.elements()) build(child, node);
    } else if (key == "with") {
      for (const auto& entry : value.members()) {
        // Reaches nodes that already exist below this one, such as those copied from a template,
        // and describes them further in place. The cast holds because Wanted::anyNode() picks the
        // node itself.
        Object* inner = entry.second.blame([&] { return &lookBelow(entry.first, node, Wanted::anyNode()); });
        describe(static_cast<Node&>(*inner), entry.second);
      }
    } else {
      describeComponent(node, key, value);
    }
  }
}

// False means that the key is none of these, and describe() goes on to try it as children, "with"
// or a component.
bool NodeBuilder::describePlacement(Node& node, std::string_view key, const ContentReader& value) {
  if (key == "name") {
    value.read(node.name);
  } else if (key == "shown") {
    node.setShown(value.as<bool>());
  } else if (key == "layer") {
    value.read(node.layer);
    if (node.layer < 0 || node.layer > 31) value.fail("must be from 0 to 31");
  } else if (key == "position") {
    node.setLocalPosition(value.as<Vec3>());
  } else if (key == "rotation") {
    // A lone number turns the node about z: 90 becomes {0, 0, 90}.
    node.setLocalRotation(value.isNumber() ? Vec3{0, 0, value.as<float>()} : value.as<Vec3>());
  } else if (key == "scale") {
    node.setLocalScale(readScale(value));
  } else {
    return false;
  }
  return true;
}

void NodeBuilder::describeComponent(Node& node, std::string_view key, const ContentReader& fields) {
  const size_t mark = key.find('#');
  const auto ordinal = mark == std::string_view::npos ? 1 : text::toInt(key.substr(mark + 1));
  const ComponentType* type = ComponentType::named(key.substr(0, mark));
  // A type has no make when its class lacks a default constructor, so content cannot describe it
  // even on a node that already has one.
  if (!type || !type->make || !ordinal) fields.fail("unknown component");
  // A component that came with the template is reused, so the description overrides its fields
  // instead of adding a second one.
  Component* component = existing(node, *type, *ordinal);
  if (!component) component = &node.attach(type->make());
  if (node.name.empty()) node.name = type->name;
  unread_.push_back({component, type, fields.seenFrom(node)});
}

void NodeBuilder::readFields() {
  for (const Unread& unread : unread_) {
    for (const auto& [name, value] : unread.fields.members()) readField(unread, name, value);
  }
  // The checks wait until all queued fields are read, so a check may depend on the fields of
  // another component.
  for (const Unread& unread : unread_) unread.fields.blame([&] { unread.component->checkFields(); });
  unread_.clear();
}

void NodeBuilder::readField(const Unread& unread, std::string_view name, const ContentReader& value) {
  // Registered members come first, so a type with its own "enabled" member gets that one read
  // instead of calling setEnabled().
  const auto member = std::ranges::find(unread.type->members, name, &ComponentType::Member::name);
  if (member != unread.type->members.end()) {
    member->type->read(value, member->in(*unread.component));
  } else if (name == "enabled") {
    unread.component->setEnabled(value.as<bool>());
  } else {
    value.fail("unknown field");
  }
}

} // namespace brixo
