/*
 * Keeps the node tree and derives what depends on the parents: the world placement, and whether a
 * node is shown in the scene. Placement is lazy: a change marks the node and those below it stale,
 * and the next read recomputes through the parents. Showing is eager: the flags of the whole
 * subtree change first, then the affected components are settled together. `setParent` touches
 * both, through `link` and then `refreshShown`.
 */
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "base/TypeName.h"
#include "engine/scene/Scene.h"

namespace brixo {
namespace {

// Under a parent scaled to 0 no local scale could give the wanted one, so the old one stays.
float ratio(float wanted, float given, float otherwise) { return given == 0 ? otherwise : wanted / given; }

} // namespace

Node::Node(Scene& scene, std::string nodeName) : name(std::move(nodeName)), scene_(scene) {}

Node::~Node() = default;

void Node::setPosition(Vec3 position) { setLocalPosition(parent_ ? parent_->toLocal(position) : position); }

void Node::setLocalPosition(Vec3 position) {
  position_ = position;
  placementChanged(Stale::Origin);
}

void Node::setLocalScale(Vec3 scale) {
  scale_ = scale;
  placementChanged();
}

void Node::setLocalRotation(Vec3 degrees) {
  rotation_ = degrees;
  placementChanged();
}

Vec3 Node::worldScale() const { return parent_ ? parent_->worldScale() * scale_ : scale_; }

Vec3 Node::rotation() const { return parent_ ? parent_->rotation() + rotation_ : rotation_; }

void Node::setRotation(Vec3 degrees) { setLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }

void Node::turnTowards(Vec3 point) {
  const Vec3 way = point - position();
  if (way == Vec3{}) return;
  // The first angle is the pitch, negated because a positive turn about x lowers the z axis; the
  // second is the heading. A way of (5, 0, 0) gives 0 and 90, which lays the z axis along x.
  setRotation({-Vec2{std::hypot(way.x, way.z), way.y}.angle(), Vec2{way.z, way.x}.angle(), 0});
}

Vec3 Node::toLocal(Vec3 world) const {
  const Placement& own = placement();
  if (reverseIsStale_) {
    reverse_ = own.reverse();
    reverseIsStale_ = false;
  }
  return own.unapply(world, reverse_);
}

const Placement& Node::refreshPlacement() const {
  if (stale_ == Stale::Origin) {
    // After a mere move the axes and the cached reverse still hold, so only the origin is worked
    // out again.
    placement_.origin = parent_ ? parent_->placement().apply(position_) : position_;
  } else {
    placement_ = Placement::of(position_, rotation_, scale_);
    if (parent_) placement_ = parent_->placement() * placement_;
    reverseIsStale_ = true;
  }
  stale_ = Stale::Nothing;
  return placement_;
}

void Node::placementChanged(Stale change) {
  // This holds because a refresh brings the parents up to date first, so a node is never fresher
  // than its parent.
  if (stale_ >= change) return; // then so is everything below
  stale_ = change;
  for (Node* below : children_) below->placementChanged(change);
}

void Node::setShown(bool shown) {
  if (shown != shown_) ++scene_.revision_;
  shown_ = shown;
  refreshShown();
}

void Node::refreshShown() {
  if (!parent_) return;
  std::vector<Ref<Component>> affected;
  spreadShown(affected);
  // Comes after all flags are set, so that hooks see a consistent tree. The list holds Refs
  // because a hook may end components further on.
  Component::settle(affected);
}

void Node::spreadShown(std::vector<Ref<Component>>& affected) {
  const bool shown = shown_ && !ending_ && parent_->shownInScene_;
  // Those below depend on their parents only through this flag, so the walk can end where it does
  // not change.
  if (shown == shownInScene_) return;
  shownInScene_ = shown;
  for (const auto& component : components_) {
    if (!shown) component->stopRoutines();
    affected.emplace_back(component.get());
  }
  for (Node* below : children_) below->spreadShown(affected);
}

void Node::setParent(Ref<Node> parent, Keep keep) {
  Node& target = parent ? *parent : scene_.top();
  if (target.isWithin(*this)) throw std::logic_error(fmt::format("{} cannot go below itself", path()));
  if (&target == parent_ || !objectId().isAlive()) return;
  if (keep == Keep::World) {
    // The world values are read through the old parent, hence before `link`. World scale 2 below a
    // target of world scale 4 becomes a local 0.5.
    const Vec3 size = worldScale();
    const Vec3 around = target.worldScale();
    scale_ = {ratio(size.x, around.x, scale_.x), ratio(size.y, around.y, scale_.y), ratio(size.z, around.z, scale_.z)};
    rotation_ = rotation() - target.rotation();
    position_ = target.toLocal(position());
  }
  link(&target);
  refreshShown();
}

void Node::link(Node* parent) {
  if (parent_) {
    // A node most often leaves soon after it came, and it stands in the list at most once: it is sought from the end.
    auto& siblings = parent_->children_;
    const auto found = std::ranges::find(siblings | std::views::reverse, this);
    if (found != siblings.rend()) siblings.erase(std::prev(found.base()));
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  placementChanged();
}

Node& Node::child(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range(fmt::format("{} has no child {}", path(), index));
  return *children_[index];
}

Ref<Node> Node::findChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Node* below : children_) {
    // For "Menu/Play" each child called "Menu" is asked for "Play" until one has it, so an earlier
    // sibling of the same name does not end the search.
    if (below->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return below;
    if (const auto match = below->findChild(path.substr(slash + 1))) return match;
  }
  return nullptr;
}

Node& Node::addChild(std::string childName) { return scene_.createNode(std::move(childName), this); }

int Node::siblingIndex() const {
  return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Node::setSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The node is already out of the list, so the count is one lower: with three children, index 9
  // is clamped to 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), this);
}

bool Node::isWithin(const Node& other) const { return this == &other || (parent_ && parent_->isWithin(other)); }

// `parent()` is absent for a root, which leaves the scene's top node out of the path.
std::string Node::path() const { return parent() ? parent_->path() + "/" + name : name; }

Component& Node::attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  // On a hidden node the component is settled later, when `spreadShown` reaches it.
  if (shownInScene_) Component::settle({&added});
  return added;
}

std::vector<Component*> Node::componentsBelow(Among among) const {
  std::vector<Component*> all;
  collectComponents(among, all);
  return all;
}

void Node::collectComponents(Among among, std::vector<Component*>& into) const {
  for (const auto& component : components_) into.push_back(component.get());
  for (const Node* below : children_) {
    if (among == Among::All || below->shown_) below->collectComponents(among, into);
  }
}

void Node::destroy() {
  if (!std::exchange(doomed_, true)) scene_.doomed_.emplace_back(this);
}

void Node::destroyNow() { scene_.end(*this); }

void Node::destroyChildren() {
  for (Node* below : children_) below->destroy();
}

void Node::keepAcrossScenes() {
  setParent(nullptr);
  kept_ = true;
}

void Node::throwMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", path(), typeName(type)));
}

} // namespace brixo
