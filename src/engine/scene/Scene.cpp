/*
 * Owns the nodes of a scene and runs the hooks of their components. Destruction has two steps:
 * `end` runs onDestroy, turns references to the subtree null and moves its nodes to buried_;
 * removeDestroyed frees them later, so code still running in an ended node keeps its memory until
 * then. Hooks can change the tree, so the walks that call them go over lists of references and
 * test each before use.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace brixo {
namespace {

template <class T>
std::vector<Ref<T>> refsTo(std::span<T* const> objects) {
  return {objects.begin(), objects.end()};
}

} // namespace

Scene::Scene() : top_(&makeNode("")), backstage_(&makeNode("")) { top_->shownInScene_ = true; }

Scene::~Scene() { clear(); }

Node& Scene::makeNode(std::string name) {
  ++revision_;
  Node& node = *nodes_.emplace_back(new Node(*this, std::move(name)));
  node.ownedAt_ = nodes_.size() - 1;
  return node;
}

Node& Scene::createNode(std::string name, Ref<Node> parent) {
  Node& node = makeNode(std::move(name));
  node.link(parent ? parent.get() : top_);
  node.shownInScene_ = node.parent_->shownInScene_;
  return node;
}

Ref<Node> Scene::findNode(std::string_view name) const {
  Ref<Node> first;
  top_->visit(Among::Shown, [&](Node& node) {
    if (!first && &node != top_ && node.name == name) first = node;
  });
  return first;
}

int Scene::nodeCount() const {
  // The walk visits top_ too: three nodes below it give four visits, and -1 + 4 = 3.
  int count = -1;
  top_->visit(Among::All, [&](const Node&) { ++count; });
  return count;
}

void Scene::replaceRoots(Node& incoming) {
  for (const auto& root : refsTo(top_->children())) {
    // An earlier root's onDestroy may have ended this one.
    if (root && !root->kept_) end(*root);
  }
  std::vector<Ref<Component>> affected;
  for (const auto& root : refsTo(incoming.children())) {
    root->link(top_);
    root->spreadShown(affected);
  }
  end(incoming);
  Component::settle(affected);
}

// Looks at the list afresh each turn, so roots that onDestroy creates are ended as well.
void Scene::clear() {
  while (!top_->children_.empty()) end(*top_->children_.back());
  removeDestroyed();
}

bool Scene::sendMessage(std::string_view nodeName, std::string_view method, const std::optional<std::string>& text) {
  const Ref<Node> receiver = findNode(nodeName);
  if (!receiver) return false;
  bool known = false;
  broadcast(*receiver, Among::Shown, [&](Component& component) {
    // The broadcast also reaches nodes below the receiver, which this test leaves out. There is no
    // short cut: a second component gets the message even when the first knew it.
    if (component.node_ == receiver.get()) known |= component.onMessage(method, text);
  });
  return known;
}

void Scene::startNewcomers() {
  while (!starting_.empty()) {
    // Taking the list out leaves an empty one for whatever onStart may add; the outer loop starts
    // those in the same call.
    for (const auto& component : std::exchange(starting_, {})) {
      if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
      updating_.push_back(component);
      lateUpdating_.push_back(component);
      component->call(&Component::onStart);
    }
  }
}

void Scene::update() {
  startNewcomers();
  callEach(updating_, &Component::onUpdate, &Component::wantsUpdate_);
}

void Scene::lateUpdate() {
  startNewcomers();
  callEach(lateUpdating_, &Component::onLateUpdate, &Component::wantsLateUpdate_);
}

void Scene::callEach(std::vector<Ref<Component>>& components, void (Component::*hook)(), bool Component::*wants) {
  // One walk calls them and closes up behind those that are gone or want no more calls.
  auto kept = components.begin();
  for (const Ref<Component>& next : components) {
    Component* component = next.get();
    if (!component) continue;
    if (component->running_) component->call(hook);
    // The hook may have ended the component, so the reference is tested again. With the second of
    // three gone, the third moves to place two and the erase below cuts the list to two.
    if (next && component->*wants) *kept++ = next;
  }
  components.erase(kept, components.end());
}

void Scene::removeDestroyed() {
  while (!doomed_.empty()) {
    for (const auto& node : std::exchange(doomed_, {})) {
      if (node) end(*node);
    }
  }
  buried_.clear();
}

void Scene::end(Node& node) {
  if (std::exchange(node.ending_, true)) return;
  node.doomed_ = true;
  node.refreshShown();
  broadcast(node, Among::All, [](Component& component) {
    // Cleared first, so that a broadcast from within onDestroy passes this component over.
    component.created_ = false;
    component.onDestroy();
  });
  if (!Ref<Node>(node)) return; // a hook has ended a parent of it
  node.link(backstage_);        // code that is still running in it finds a parent
  // Relies on link having appended the node at the end: backstage_ must not list what is about to
  // be buried.
  backstage_->children_.pop_back();
  bury(node);
}

void Scene::bury(Node& node) {
  node.ending_ = node.doomed_ = true;
  node.releaseSlot();
  for (const auto& component : node.components_) component->releaseSlot();
  disown(node);
  for (Node* below : node.children_) bury(*below);
}

// Fills the gap with the last node, so nothing else shifts: taking B from A, B, C, D gives A, D,
// C, and D's ownedAt_ becomes 1. The last node skips this, as its slot is already empty.
void Scene::disown(Node& node) {
  std::unique_ptr<Node>& slot = nodes_[node.ownedAt_];
  buried_.push_back(std::move(slot));
  if (&slot != &nodes_.back()) {
    slot = std::move(nodes_.back());
    slot->ownedAt_ = node.ownedAt_;
  }
  nodes_.pop_back();
}

void Scene::broadcast(const Node& from, Among among, const std::function<void(Component&)>& hook) {
  for (const auto& receiver : refsTo<Component>(from.componentsBelow(among))) {
    Component* component = receiver.get();
    if (!component || !component->created_) continue;
    // Caught for each component, so that one that throws does not keep the hook from the rest.
    try {
      hook(*component);
    } catch (const std::exception& error) {
      component->report(error);
    }
  }
}

void Scene::notifyPause(bool paused) {
  broadcast(*top_, Among::Shown, [=](Component& component) { component.onPause(paused); });
}

void Scene::notifyFocus(bool focused) {
  broadcast(*top_, Among::Shown, [=](Component& component) { component.onFocus(focused); });
}

void Scene::notifyLowMemory() { broadcast(*top_, Among::Shown, &Component::onLowMemory); }

void Scene::notifyQuit() { broadcast(*top_, Among::Shown, &Component::onQuit); }

} // namespace brixo
