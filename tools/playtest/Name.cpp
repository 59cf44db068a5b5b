/*
 * Parses a script's name for a node and resolves it against the current scene. The constructor
 * settles the component type and index at once, whereas field names are checked only when `find`
 * follows them. `find` goes from the component through its refs and then down by node names, and a
 * null at one stage passes through the rest. `isShown` and `caption` search anew at each call, so
 * they see changes in the scene.
 */
#include "playtest/Name.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "playtest/Errors.h"

namespace brixo::playtest {
namespace {

// Flattens a visit of nested fields into paths. `steps_` is a stack of the members and elements
// now open, so entering `playPVPBtns` and then element 0 lists ".playPVPBtns[0]".
class RefLister final : public RefVisitor {
public:
  std::vector<NamedRef> refs;

private:
  Object* visit(Object* target) override { return refs.emplace_back(NamedRef{text::join(steps_, ""), target}).target; }
  void enterMember(std::string_view name) override { steps_.push_back(fmt::format(".{}", name)); }
  void enterElement(size_t index) override { steps_.push_back(fmt::format("[{}]", index)); }
  void leave() override { steps_.pop_back(); }

  std::vector<std::string> steps_;
};

// Looks only at the first step of the path, which begins with a dot: ".playPVPBtns[0]" gives
// "playPVPBtns". Without a further separator the count is clipped to the end of the path.
bool hasField(const Component& component, std::string_view path) {
  const ComponentType* type = ComponentType::of(component);
  const std::string_view name = path.substr(1, path.find_first_of(".[", 1) - 1);
  return type && std::ranges::count(type->members, name, &ComponentType::Member::name) > 0;
}

/// A Ref to a node leads on through the fields of any of the node's components.
Ref<Component> holderOf(Object& object, std::string_view path) {
  // The component's own field comes before one of the same name on a sibling.
  if (auto* component = dynamic_cast<Component*>(&object); component && hasField(*component, path)) return component;
  for (const auto& component : nodeOf(&object)->components()) {
    if (hasField(*component, path)) return component.get();
  }
  throw ScriptError(fmt::format("{} has no field {}", nodeOf(&object)->path(), path.substr(1)));
}

Object* follow(Object* from, std::string_view path) {
  if (!from || path.empty()) return from;
  for (const NamedRef& ref : refsOf(*holderOf(*from, path))) {
    // A path that stops at a list, such as ".playPVPBtns" where the ref is ".playPVPBtns[0]",
    // would otherwise look like an absent node. An empty list has no such refs and does end up
    // absent.
    if (ref.path.starts_with(path) && ref.path.size() > path.size() && ref.path[path.size()] == '[') {
      throw ScriptError(fmt::format("{} is a list and needs an index", path.substr(1)));
    }
    // The added dot stops ".a" from matching ".ab". For ".a.b" the ref ".a" matches, and ".b" is
    // followed from its target.
    if (path == ref.path || path.starts_with(ref.path + ".")) return follow(ref.target, path.substr(ref.path.size()));
  }
  // The field exists, but no ref has this path, as with an index past the end of a list.
  return nullptr;
}

Ref<Node> below(Node& root, const std::string& name) {
  Ref<Node> first;
  // Shown nodes get the first pass. Once `first` is set the second pass changes nothing, so a
  // hidden node wins only when no shown one has the name.
  for (const Among among : {Among::Shown, Among::All}) {
    root.visit(among, [&](Node& node) {
      if (!first && &node != &root && node.name == name) first = node;
    });
  }
  return first;
}

} // namespace

Name::Name(std::string text) : text_(std::move(text)), nodeNames_(text::split(text_, "/")) {
  const std::string head = nodeNames_.front();
  nodeNames_.erase(nodeNames_.begin());
  // "/Title" splits into an empty head and "Title". `type_` stays null, which tells `find` to
  // start at the top of the scene.
  if (head.empty() && !nodeNames_.empty()) return;

  const std::string_view instance = std::string_view(head).substr(0, head.find('.'));
  // Keeps its leading dot, which `follow` and `hasField` count on. It is empty when no field is
  // named.
  fieldPath_ = head.substr(instance.size());
  const size_t bracket = instance.find('[');
  type_ = ComponentType::named(instance.substr(0, bracket));
  if (!type_) throw ScriptError(fmt::format("no component is called \"{}\"", instance.substr(0, bracket)));
  if (bracket == std::string_view::npos) return;
  // For "CastleRoom[2]" this takes 13 - 10 - 2 = 1 character. The closing bracket is only checked
  // afterwards, together with the number.
  const auto ordinal = text::toInt(instance.substr(bracket + 1, instance.size() - bracket - 2));
  if (!instance.ends_with(']') || ordinal.value_or(-1) < 0) throw ScriptError(fmt::format("bad index in {}", text_));
  ordinal_ = *ordinal;
}

Ref<Component> Name::findComponent() const {
  for (const Among among : {Among::Shown, Among::All}) {
    size_t skip = ordinal_.value_or(0);
    for (Component* component : scene().top().componentsBelow(among)) {
      if (type_->describes(*component) && skip-- == 0) return component;
    }
    // An index counts shown components only, from 0, so `[2]` is the third shown one and never
    // falls back to hidden ones.
    if (ordinal_) break;
  }
  return nullptr;
}

Ref<Node> Name::find() const {
  Ref<Node> node = type_ ? nodeOf(follow(findComponent().get(), fieldPath_)) : scene().top();
  for (const std::string& name : nodeNames_) {
    if (node) node = below(*node, name);
  }
  return node;
}

bool Name::isShown() const {
  const Ref<Node> node = find();
  return node && node->isShownInScene();
}

std::optional<std::string> Name::caption() const {
  const Ref<Node> node = find();
  if (!node) return std::nullopt;
  if (const auto label = node->findBelow<Label>()) return label->text;
  if (const auto label = node->findBelow<WorldLabel>()) return label->text;
  return std::nullopt;
}

std::vector<NamedRef> refsOf(Component& component) {
  RefLister lister;
  if (const ComponentType* type = ComponentType::of(component)) type->visitRefs(component, lister);
  // A member is not moved implicitly on return, so without `std::move` the list would be copied.
  return std::move(lister.refs);
}

// Null in gives null out, which `Name::find` relies on when there is no component or the path
// leads nowhere.
Ref<Node> nodeOf(Object* object) {
  if (const auto* component = dynamic_cast<Component*>(object)) return component->node();
  return dynamic_cast<Node*>(object);
}

} // namespace brixo::playtest
