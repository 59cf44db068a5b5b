#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Vector.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Ref.h"

namespace brixo {

class Component;
class Scene;

/// Whether a search also looks at hidden nodes.
enum class Among { Shown, All };

/// What stays as it is when a node changes its parent.
enum class Keep { World, Local };

/// A place in the scene. It owns its components; the scene owns it.
class Node final : public Object {
public:
  std::string name;
  /// From 0 to 31. Cameras and physics choose by it.
  int layer = 0;

  ~Node() override;

  // Placement. `position` is in the world, and what is called local is in the parent's space.
  Vec3 position() const { return placement().origin; }
  void setPosition(Vec3 position);
  Vec3 localPosition() const { return position_; }
  void setLocalPosition(Vec3 position);
  void moveBy(Vec3 offset) { setPosition(position() + offset); }
  Vec3 localScale() const { return scale_; }
  void setLocalScale(Vec3 scale);
  void setLocalScale(float scale) { setLocalScale(Vec3::all(scale)); }
  /// The product of the scales from the root down.
  Vec3 worldScale() const;
  /// Degrees about the three axes; z turns counter-clockwise on screen.
  Vec3 localRotation() const { return rotation_; }
  void setLocalRotation(Vec3 degrees);
  void setLocalAngle(float degrees) { setLocalRotation({rotation_.x, rotation_.y, degrees}); }
  /// The sum of the rotations from the root down, which is exact while they share an axis.
  Vec3 rotation() const;
  void setRotation(Vec3 degrees);
  /// Turns the z axis towards a point of the world.
  void turnTowards(Vec3 point);
  /// From its own space to the world.
  const Placement& placement() const { return stale_ == Stale::Nothing ? placement_ : refreshPlacement(); }
  Vec3 toWorld(Vec3 local) const { return placement().apply(local); }
  Vec3 toLocal(Vec3 world) const;

  // Showing. The hooks of its components and its children's run before these return.
  void show() { setShown(true); }
  void hide() { setShown(false); }
  void setShown(bool shown);
  /// Its own flag.
  bool isShown() const { return shown_; }
  /// It and all its parents are shown, and it is part of the scene, as a template is not.
  bool isShownInScene() const { return shownInScene_; }

  // The tree.
  /// Absent for a root.
  Ref<Node> parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  /// It becomes the last child; without a parent, a root of the scene.
  void setParent(Ref<Node> parent, Keep keep = Keep::World);
  /// Valid until the children change.
  std::span<Node* const> children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Throws when there is no such child.
  Node& child(int index) const;
  /// By name, or by a path of names with '/' between them.
  Ref<Node> findChild(std::string_view path) const;
  Node& addChild(std::string childName);
  int siblingIndex() const;
  void setSiblingIndex(int index);
  /// Makes it the last child, which the UI draws on top.
  void bringToFront() { setSiblingIndex(parent_->childCount() - 1); }
  /// It is `other` or lies below it.
  bool isWithin(const Node& other) const;
  /// The names from the root down, for messages.
  std::string path() const;
  /// Calls `visit(Node&)` for it and everything below it, parents first. The tree must not change meanwhile.
  void visit(Among among, auto&& visitor) {
    if (among == Among::Shown && !shown_) return;
    visitor(*this);
    for (Node* below : children_) below->visit(among, visitor);
  }

  // Components.
  std::span<const std::unique_ptr<Component>> components() const { return components_; }
  /// On a shown node its creation and enable hooks run before this returns.
  template <class T, class... Args>
  T& add(Args&&... arguments) {
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(arguments)...)));
  }
  Component& attach(std::unique_ptr<Component> component);
  template <class T>
  Ref<T> find() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// Throws when it has no such component.
  template <class T>
  T& get() const {
    const Ref<T> match = find<T>();
    if (!match) throwMissing(typeid(T));
    return *match;
  }
  /// On it or on the nearest parent that has one.
  template <class T>
  Ref<T> findAbove() const {
    const Ref<T> match = find<T>();
    return match || !parent_ ? match : parent_->findAbove<T>();
  }
  /// The first on it or below it.
  template <class T>
  Ref<T> findBelow(Among among = Among::Shown) const {
    if (const Ref<T> match = find<T>()) return match;
    for (const Node* below : children_) {
      if (among == Among::Shown && !below->shown_) continue;
      if (const Ref<T> match = below->findBelow<T>(among)) return match;
    }
    return nullptr;
  }
  /// All on it and below it, in scene order.
  template <class T>
  std::vector<Ref<T>> allBelow(Among among = Among::Shown) const {
    std::vector<Ref<T>> matches;
    for (Component* component : componentsBelow(among)) {
      if (T* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
    }
    return matches;
  }
  std::vector<Component*> componentsBelow(Among among) const;

  // Life.
  /// At the end of the frame, with the children it has then.
  void destroy();
  /// Refs to it read as absent when this returns. Code that is running in it may finish: the memory stays until the
  /// end of the frame.
  void destroyNow();
  void destroyChildren();
  /// `destroy` was called.
  bool isDoomed() const { return doomed_; }
  /// Makes it a root that outlives scene loads.
  void keepAcrossScenes();

private:
  friend class Scene;

  /// How much of the placement is out of date. A move leaves the axes as they are, in it and below it.
  enum class Stale : uint8_t { Nothing, Origin, All };

  Node(Scene& scene, std::string nodeName);
  const Placement& refreshPlacement() const;
  void placementChanged(Stale change = Stale::All);
  void link(Node* parent);
  void refreshShown();
  void spreadShown(std::vector<Ref<Component>>& affected);
  void collectComponents(Among among, std::vector<Component*>& into) const;
  [[noreturn]] void throwMissing(const std::type_info& type) const;

  Scene& scene_;
  size_t ownedAt_ = 0;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_, rotation_, scale_{1, 1, 1};
  mutable Placement placement_;
  mutable Stale stale_ = Stale::All;
  /// Kept for the children, which all take their points back through it.
  mutable bool reverseIsStale_ = true;
  mutable Placement::Reverse reverse_;
  bool shown_ = true, shownInScene_ = false, doomed_ = false, ending_ = false, kept_ = false;
};

} // namespace brixo
