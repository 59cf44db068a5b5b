#pragma once

#include <vector>

#include "engine/content/ContentReader.h"

namespace brixo {

struct ComponentType;

/// Builds the nodes of one content file backstage. All nodes and components exist before any field is read, so a Ref
/// may name a node that the file describes later.
class NodeBuilder {
public:
  /// The tree, with its components' fields still unread.
  Node& build(const ContentReader& description, Node& parent);
  void readFields();

private:
  struct Unread {
    Component* component;
    const ComponentType* type;
    ContentReader fields;
  };

  void describe(Node& node, const ContentReader& description);
  bool describePlacement(Node& node, std::string_view key, const ContentReader& value);
  void describeComponent(Node& node, std::string_view key, const ContentReader& fields);
  static void readField(const Unread& unread, std::string_view name, const ContentReader& value);

  std::vector<Unread> unread_;
};

} // namespace brixo
