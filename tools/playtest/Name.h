#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

namespace brixo::playtest {

/// How a script names a node: a component's class (`WinScreen`, `CastleRoom[2]`), then a path through fields
/// (`.playPVPBtns[0]`), then names of nodes below (`/Title`). `/Title` alone searches the whole scene.
class Name {
public:
  /// Throws ScriptError for an unknown class.
  explicit Name(std::string text);

  const std::string& text() const { return text_; }
  /// Of several, the first that is shown, or else the first. Absent when there is none.
  Ref<Node> find() const;
  bool isShown() const;
  /// What the label or text field on or below the node says.
  std::optional<std::string> caption() const;

private:
  Ref<Component> findComponent() const;

  std::string text_;
  const ComponentType* type_ = nullptr;
  std::optional<size_t> ordinal_;
  std::string fieldPath_;
  std::vector<std::string> nodeNames_;
};

/// A Ref among a component's fields, with the path to it: ".playPVPBtns[0]".
struct NamedRef {
  std::string path;
  Object* target;
};

std::vector<NamedRef> refsOf(Component& component);
/// The object if it is a node, or else the component's node.
Ref<Node> nodeOf(Object* object);

} // namespace brixo::playtest
