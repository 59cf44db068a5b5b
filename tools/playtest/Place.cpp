/*
 * Turns a script's place into a point for the pointer, in the display's pixels. The constructor
 * only parses; `point` looks a named node up at each call, so it follows a node that moves, and
 * `reachablePoint` also asks which widget would take the press.
 */
#include "playtest/Place.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "engine/window/Display.h"
#include "engine/window/Frame.h"
#include "playtest/Errors.h"

namespace brixo::playtest {

Place::Place(const std::string& text) {
  const auto parts = text::split(text, ",");
  // Exactly one comma makes a point. "10,x" is therefore an error and is not tried as a name.
  if (parts.size() != 2) {
    name_.emplace(text);
    return;
  }
  const auto x = text::toFloat(parts[0]);
  const auto y = text::toFloat(parts[1]);
  if (!x || !y) throw ScriptError(fmt::format("\"{}\" is no point", text));
  fromTopLeft_ = {*x, *y};
}

Vec2 Place::point() const {
  if (!name_) return fromWindow(fromTopLeft_);
  if (!name_->isShown()) throw Failure(fmt::format("{} is {}", name_->text(), name_->find() ? "hidden" : "absent"));
  const auto middle = screenPoint(*name_->find());
  if (!middle) throw Failure(fmt::format("{} is off screen", name_->text()));
  return *middle;
}

Vec2 Place::reachablePoint() const {
  const Vec2 middle = point();
  const Ref<Widget> taker = ui().widgetAt(middle);
  // Bare coordinates are pressed whatever lies there, and a named node with no widget over it is
  // not covered.
  if (!name_ || !taker) return middle;
  const Node& target = *name_->find();
  // Either may contain the other: a press on a label goes to the button around it, and one on a
  // panel to a button inside it.
  if (target.isWithin(taker->node()) || taker->node().isWithin(target)) return middle;
  throw Failure(fmt::format("{} is covered by {}", name_->text(), taker->node().path()));
}

std::optional<Vec2> screenPoint(const Node& node) {
  // Nodes with a screen area are judged by its size. The rest are projected by the main camera and
  // must land within the display.
  if (const auto area = ui().screenArea(node)) {
    return area->width > 0 && area->height > 0 ? std::optional(area->centre()) : std::nullopt;
  }
  const Ref<Camera> camera = Camera::main();
  if (!camera) return std::nullopt;
  const Vec2 point = camera->worldToScreen(node.position().xy());
  return service<Display>().area().contains(point) ? std::optional(point) : std::nullopt;
}

Vec2 fromWindow(Vec2 fromTopLeft) { return renderer().frame().toDisplay(fromTopLeft); }
Vec2 toWindow(Vec2 onDisplay) { return renderer().frame().toWindow(onDisplay); }

} // namespace brixo::playtest
