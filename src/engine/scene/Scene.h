#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Service.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace brixo {

/// Owns every node and calls the hooks of their components.
class Scene {
public:
  Scene();
  Scene(const Scene&) = delete;
  ~Scene();

  /// Without a parent it is a root.
  Node& createNode(std::string name, Ref<Node> parent = nullptr);
  /// The unseen parent of the roots: search and walk the scene from here.
  Node& top() const { return *top_; }
  /// The unseen parent of templates and of nodes under construction. Nothing below it gets a hook.
  Node& backstage() const { return *backstage_; }
  /// The first shown node of that name.
  Ref<Node> findNode(std::string_view name) const;
  template <class T>
  Ref<T> find(Among among = Among::Shown) const {
    return top_->findBelow<T>(among);
  }
  /// Those in the scene, hidden ones too.
  int nodeCount() const;
  /// Goes up whenever a node is made, shown or hidden: whenever much that is new may come into view.
  std::uint64_t revision() const { return revision_; }

  /// Destroys all roots that are not kept, and shows the children of `incoming` in their place.
  void replaceRoots(Node& incoming);
  /// Destroys every root.
  void clear();

  /// Hands a message to the components of the shown node of that name. Answers whether one knew the method.
  bool sendMessage(std::string_view nodeName, std::string_view method, const std::optional<std::string>& text);

  // The engine calls these.
  void update();
  void lateUpdate();
  void removeDestroyed();
  void notifyPause(bool paused);
  void notifyFocus(bool focused);
  void notifyLowMemory();
  void notifyQuit();

private:
  friend class Component;
  friend class Node;

  Node& makeNode(std::string name);
  void startNewcomers();
  void callEach(std::vector<Ref<Component>>& components, void (Component::*hook)(), bool Component::*wants);
  void end(Node& node);
  void bury(Node& node);
  void disown(Node& node);
  void broadcast(const Node& from, Among among, const std::function<void(Component&)>& hook);

  Provided<Scene> provided_{*this};
  /// In no order: a node knows its own place here.
  std::vector<std::unique_ptr<Node>> nodes_;
  std::vector<std::unique_ptr<Node>> buried_;
  Node* top_;
  Node* backstage_;
  std::vector<Ref<Node>> doomed_;
  std::uint64_t revision_ = 0;
  std::vector<Ref<Component>> starting_, updating_, lateUpdating_;
};

inline Scene& scene() { return service<Scene>(); }

} // namespace brixo
