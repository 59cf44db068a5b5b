/*
 * Lays out, draws and routes input to the widgets below the outermost canvases. It rests on
 * Surroundings: the transforms, clip, tint, order and flags that enter carries from parent to
 * child. backToFront flattens the shown trees into a list of widgets with their surroundings; draw
 * walks it forwards and frontmost searches it backwards, so what is seen on top is hit first.
 * Between press and release one widget at most is kept in held_, and drags and releases go to it.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/window/Display.h"
#include "engine/window/Input.h"

namespace brixo {

namespace {

/// How far a finger may slip, as a share of the screen's height, before a list takes it for a drag.
constexpr float dragThreshold = 0.012f;

template <class Visit>
void forEachWidget(const Node& node, Visit visit) {
  for (const auto& component : node.components())
    if (auto* widget = dynamic_cast<Widget*>(&*component); widget && widget->isEnabled()) visit(*widget);
}

// Children come first, because a parent that fits its content needs their settled sizes.
void measureTree(Node& node) {
  for (Node* child : node.children())
    if (child->isShown()) measureTree(*child);
  forEachWidget(node, [](Widget& widget) { widget.measure(); });
}

void arrangeTree(Node& node) {
  // Parents come first here: a box takes its place before its widgets arrange and before its
  // children follow it.
  if (const auto box = node.find<Box>()) box->followAnchor();
  forEachWidget(node, [](Widget& widget) { widget.arrange(); });
  for (Node* child : node.children())
    if (child->isShown()) arrangeTree(*child);
}

Surroundings onScreen() { return {.clip = service<Display>().area()}; }

/// What `node` has, given what its parent has.
Surroundings enter(const Node& node, Surroundings around) {
  // The placement is applied before affect, so widgets change the surroundings in the node's own
  // coordinates.
  const Affine placement = Affine::placed(node.localPosition().xy(), node.localRotation().z, node.localScale().xy());
  around.toScreen = around.toScreen * placement;
  around.drawnAt = around.drawnAt * placement;
  if (const auto canvas = node.find<Canvas>(); canvas && canvas->isEnabled()) {
    around.order = canvas->order;
    // An outermost canvas drops the inherited transforms and puts its origin at the display's
    // centre; a nested one changes only the order.
    if (canvas->isOutermost())
      around.toScreen = around.drawnAt = Affine::moved(service<Display>().size() / 2) * Affine::scaled(canvas->scale());
  }
  forEachWidget(node, [&](Widget& widget) { widget.affect(around); });
  return around;
}

Surroundings surroundingsOf(const Node& node) {
  return enter(node, node.parent() ? surroundingsOf(*node.parent()) : onScreen());
}

Vec2 toLocal(const Widget& widget, Vec2 point) { return surroundingsOf(widget.node()).toScreen.inverse().apply(point); }

Ref<Widget> scrollerAround(const Node& node) {
  Ref<Widget> found;
  forEachWidget(node, [&](Widget& widget) {
    if (widget.scrolls()) found = &widget;
  });
  return found || !node.parent() ? found : scrollerAround(*node.parent());
}

} // namespace

struct Ui::Placed {
  Widget* widget;
  Surroundings around;

  bool takesPressAt(Vec2 point) const {
    if (!around.touchable || !widget->takesPresses() || !around.clip.contains(point)) return false;
    // A node flattened to nothing has no inverse, so the stretch is checked before the inverse is
    // taken.
    const Vec2 stretch = around.toScreen.stretch();
    return stretch.x * stretch.y > 0 && widget->area().contains(around.toScreen.inverse().apply(point));
  }
};

Ui::Ui(Renderer& renderer) : drawing_(renderer.overlays.subscribe([this](Painter& painter) { draw(painter); })) {}

void Ui::add(Canvas& canvas) {
  // Dead entries go too, and a canvas added again moves to the end instead of being listed twice.
  std::erase_if(canvases_, [&](const Ref<Canvas>& known) { return !known || known.get() == &canvas; });
  canvases_.emplace_back(&canvas);
}

void Ui::handle(const Input& input) {
  // A release and the next press can fall in one frame; the press is then the one still held.
  const bool pressedAnew = input.pointerDown() && held_;
  // The new press point stands in for the place where the old press ended.
  if (pressedAnew) release(widgetAt(input.pressPoint()) == held_);
  if (input.pointerDown()) press(input.pressPoint());
  if (held_ && !held_->node().isShownInScene()) release(false);
  if (held_) drag(input.pointer(), input.pressPoint());
  // This comes after press and drag, so a tap that starts and ends in one frame still goes through
  // all three.
  if (held_ && !input.pointerHeld()) release(widgetAt(input.pointer()) == held_);
  if (input.wheel() != 0) turnWheel(input.pointer(), input.wheel());
}

void Ui::layOut() {
  solidAreas_.reset();
  for (const Ref<Canvas>& canvas : outermostCanvases()) {
    canvas->coverScreen();
    measureTree(canvas->node());
    arrangeTree(canvas->node());
  }
}

void Ui::draw(Painter& painter) {
  // Meanwhile hides answers no, so nothing that a widget draws is taken to lie beneath a solid
  // one.
  isDrawing_ = true;
  for (const auto& [widget, around] : backToFront()) {
    if (around.tint.a <= 0) continue;
    const Painter::Scope scope(painter);
    // The clip is in screen units, so it is set under the identity transform before drawnAt takes
    // over.
    painter.setTransform({});
    painter.clip(around.clip);
    painter.setTransform(around.drawnAt);
    painter.tint(around.tint);
    widget->draw(painter, widget->area());
  }
  isDrawing_ = false;
}

bool Ui::hides(Vec2 point) const {
  if (isDrawing_) return false;
  if (!solidAreas_) {
    solidAreas_.emplace();
    for (const auto& [widget, around] : backToFront()) {
      if (around.tint.a >= solidAlpha && widget->isSolid())
        solidAreas_->push_back(around.drawnAt.apply(widget->area()).intersection(around.clip));
    }
  }
  return std::ranges::any_of(*solidAreas_, [&](const Rect& area) { return area.contains(point); });
}

Ref<Widget> Ui::widgetAt(Vec2 point) const {
  const std::vector<Placed> placed = backToFront();
  const Placed* hit = frontmost(placed, point);
  return hit ? hit->widget : nullptr;
}

bool Ui::coversPointer() const { return static_cast<bool>(widgetAt(service<Input>().pointer())); }

bool Ui::tookPressAbove(const Canvas& canvas) const { return pressOrder_ && *pressOrder_ > canvas.order; }

std::optional<Rect> Ui::screenArea(const Node& node) const {
  if (!node.isShownInScene() || !Canvas::around(node)) return std::nullopt;
  const Surroundings around = surroundingsOf(node);
  return around.toScreen.apply(Box::areaOf(node)).intersection(around.clip);
}

std::vector<Ref<Button>> Ui::reachableButtons() const {
  std::vector<Ref<Button>> buttons;
  const std::vector<Placed> placed = backToFront();
  for (const Placed& one : placed) {
    auto* button = dynamic_cast<Button*>(one.widget);
    if (!button || !one.around.usable) continue;
    // Comparing addresses works because frontmost points into the same list. A button is left out
    // when something else would take a press at its visible centre.
    if (frontmost(placed, screenArea(button->node())->centre()) == &one) buttons.emplace_back(button);
  }
  return buttons;
}

std::vector<Ref<Canvas>> Ui::outermostCanvases() const {
  std::vector<Ref<Canvas>> shown;
  for (const Ref<Canvas>& canvas : canvases_)
    if (canvas && canvas->isEnabled() && canvas->node().isShownInScene() && canvas->isOutermost())
      shown.push_back(canvas);
  return shown;
}

std::vector<Ui::Placed> Ui::backToFront() const {
  std::vector<Placed> placed;
  for (const Ref<Canvas>& canvas : outermostCanvases()) collect(canvas->node(), onScreen(), placed);
  // Stable, so equal orders keep tree order, with parents behind their children.
  std::ranges::stable_sort(placed, {}, [](const Placed& one) { return one.around.order; });
  return placed;
}

void Ui::collect(Node& node, Surroundings around, std::vector<Placed>& placed) {
  around = enter(node, around);
  // The widgets of a node share its final surroundings, so a Clipper also cuts an Image that
  // precedes it on the same node.
  forEachWidget(node, [&](Widget& widget) { placed.push_back({&widget, around}); });
  for (Node* child : node.children())
    if (child->isShown()) collect(*child, around, placed);
}

const Ui::Placed* Ui::frontmost(const std::vector<Placed>& placed, Vec2 point) {
  const auto hit = std::find_if(placed.rbegin(), placed.rend(), [&](auto& one) { return one.takesPressAt(point); });
  return hit == placed.rend() ? nullptr : &*hit;
}

void Ui::press(Vec2 point) {
  const Ref<Widget> target = widgetAt(point);
  // A press that hits nothing clears the order left by the last one.
  pressOrder_ = target ? std::optional(surroundingsOf(target->node()).order) : std::nullopt;
  tellOthersOfPress(target);
  if (!target) return;
  // An unusable target still blocks what is behind it, but a list around it can be dragged;
  // without one, nothing is held.
  held_ = surroundingsOf(target->node()).usable ? target : scrollerAround(target->node());
  if (held_) runGuarded([&] { held_->onPress(toLocal(*held_, point)); });
}

void Ui::tellOthersOfPress(Ref<Widget> target) const {
  // Handlers may remove widgets, so refs are collected first and each is checked before its call.
  std::vector<Ref<Widget>> others;
  for (const Placed& one : backToFront())
    if (one.widget != target.get()) others.emplace_back(one.widget);
  for (const Ref<Widget>& other : others)
    if (other) runGuarded([&] { other->onPressElsewhere(); });
}

void Ui::drag(Vec2 point, Vec2 pressPoint) {
  const Ref<Widget> scroller = scrollerAround(held_->node());
  // On a screen 1000 high, a slip of more than 12 hands the drag to the list. The old widget is
  // released as not over, and the list is pressed at the original point, so the distance already
  // moved counts.
  if (scroller && scroller != held_ && distance(point, pressPoint) > dragThreshold * service<Display>().size().y) {
    release(false);
    held_ = scroller;
    held_->onPress(toLocal(*held_, pressPoint));
  }
  const Vec2 local = toLocal(*held_, point);
  runGuarded([&] { held_->onDrag(local, held_->area().contains(local)); });
}

void Ui::release(bool over) {
  // held_ is emptied first, so nothing counts as held while the handler runs.
  const Ref<Widget> widget = std::exchange(held_, {});
  runGuarded([&] { widget->onRelease(over && surroundingsOf(widget->node()).usable); });
}

void Ui::turnWheel(Vec2 point, float steps) {
  const Ref<Widget> target = widgetAt(point);
  if (const Ref<Widget> scroller = target ? scrollerAround(target->node()) : target) scroller->onWheel(steps);
}

} // namespace brixo
