/*
 * Draws a scene, a subtree or the content of a group through one DrawList. Gathering walks the
 * nodes, drops what is hidden, on other layers or out of view, and gives the rest a rank; drawing
 * then sorts by rank, moves the labels apart and draws each item in its node's space. An enabled
 * group enters the list as a single item, and its parts are listed separately when drawParts is
 * called for it. The painter must be in the root's space when the list is made.
 */
#include "engine/render/WorldDrawing.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/Log.h"
#include "engine/render/DrawGroup.h"
#include "engine/render/OffCamera.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/Scene.h"

namespace brixo {
namespace {

enum class Role { None, Drawable, Label, Group, OffCamera };

// Labels and groups are drawables too, so the general test has to come last.
Role findRole(const Component& component) {
  if (dynamic_cast<const OffCamera*>(&component)) return Role::OffCamera;
  if (dynamic_cast<const WorldLabel*>(&component)) return Role::Label;
  if (dynamic_cast<const DrawGroup*>(&component)) return Role::Group;
  return dynamic_cast<const Drawable*>(&component) ? Role::Drawable : Role::None;
}

/// Asked of every component in every frame, so each class is examined only once.
Role roleOf(const Component& component) {
  static std::unordered_map<const std::type_info*, Role> roles;
  const auto [known, isNew] = roles.try_emplace(&typeid(component));
  if (isNew) known->second = findRole(component);
  return known->second;
}

/// The drawables in view, gathered in scene order and drawn from back to front.
class DrawList {
public:
  struct Options {
    std::uint32_t layers = ~0u;
    bool sortsByHeight = true;
  };

  /// The painter is in the space of `root`.
  DrawList(Painter& painter, const Node& root, Options options)
      : painter_(painter),
        scope_(painter),
        root_(root),
        worldToScreen_(painter.toScreen() * Affine::flattened(root.placement()).inverse()),
        options_(options) {}

  /// All on and below the node, with a group as one thing.
  void gather(const Node& node) {
    for (const auto& component : node.components()) {
      const Role role = roleOf(*component);
      // The node at which drawing starts is exempt, so drawSubtree can be pointed at such a node
      // itself.
      if (role == Role::OffCamera && &node != &root_) return;
      // Returning here keeps the parts and children out of the list. A disabled group falls
      // through, and its parts are sorted singly among everything else.
      if (role == Role::Group && component->isEnabled()) return add(static_cast<Drawable&>(*component));
    }
    gatherParts(node);
  }

  // The entry for drawParts: gather would find the group on this node and add it again instead of
  // its content. Groups on nodes further down still count as one.
  void gatherParts(const Node& node) {
    for (const auto& component : node.components()) {
      const Role role = roleOf(*component);
      if (role == Role::Drawable || role == Role::Label) add(static_cast<Drawable&>(*component), role);
    }
    for (const Node* child : node.children()) {
      if (child->isShown()) gather(*child);
    }
  }

  void draw() {
    std::ranges::stable_sort(items_, {}, &Item::rank);
    // Has to precede all drawing, since it decides the lift and the cover that each label's draw
    // reads.
    WorldLabel::keepApart(labels_);
    for (const Item& item : items_) {
      const Painter::Scope scope(painter_);
      enterSpaceOf(item.drawable->node());
      runGuarded([&] { item.drawable->draw(painter_); });
    }
  }

private:
  struct Item {
    std::tuple<int, float, float> rank;
    Drawable* drawable;
  };

  void add(Drawable& drawable, Role role = Role::Drawable) {
    const Node& node = drawable.node();
    if (!drawable.visible || !drawable.isRunning() || !(options_.layers & layerBit(node.layer))) return;
    // The bounds are in the node's own space, so the painter must be there before it can judge
    // them; labels also record this transform.
    enterSpaceOf(node);
    // A drawable that states no bounds is never dropped here.
    if (const auto bounds = drawable.localBounds(); bounds && !painter_.sees(*bounds)) return;
    if (role == Role::Label) labels_.push_back({static_cast<WorldLabel*>(&drawable), painter_.toScreen()});
    const Vec3 position = node.position();
    // Smaller ranks are drawn first: within one order, z 5 (-5) comes before z 1 (-1), and at
    // equal z the node at y 3 before the one at y 1, so the lower one ends up in front.
    items_.push_back({{drawable.order, -position.z, options_.sortsByHeight ? -position.y : 0}, &drawable});
  }

  void enterSpaceOf(const Node& node) { painter_.setTransform(worldToScreen_ * Affine::flattened(node.placement())); }

  Painter& painter_;
  const Painter::Scope scope_;
  const Node& root_;
  // Computed once, before enterSpaceOf replaces the painter's transform for the first time.
  const Affine worldToScreen_;
  const Options options_;
  std::vector<Item> items_;
  std::vector<WorldLabel::Placed> labels_;
};

void drawFrom(Painter& painter, const Node& root, std::uint32_t layers) {
  DrawList list(painter, root, {.layers = layers});
  list.gather(root);
  list.draw();
}

} // namespace

void drawWorld(Painter& painter, std::uint32_t layers) { drawFrom(painter, scene().top(), layers); }

void drawSubtree(Painter& painter, Node& root) { drawFrom(painter, root, ~0u); }

void drawParts(Painter& painter, DrawGroup& group) {
  DrawList list(painter, group.node(), {.sortsByHeight = false});
  list.gatherParts(group.node());
  list.draw();
}

} // namespace brixo
