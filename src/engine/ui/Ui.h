#pragma once

#include <optional>
#include <vector>

#include "base/Event.h"
#include "base/Service.h"
#include "base/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Widget.h"

namespace brixo {

class Button;
class Canvas;
class Input;
class Renderer;

/// Lays out and draws the canvases, and hands them the pointer. Points are the screen's pixels, with y up.
class Ui {
public:
  explicit Ui(Renderer& renderer);

  /// Puts a canvas in front of the others of its order.
  void add(Canvas& canvas);

  void handle(const Input& input);
  /// Measures and places everything that is shown. The engine does so at the end of every frame.
  void layOut();

  /// What takes a press at `point`; absent where the press would only reach the world.
  Ref<Widget> widgetAt(Vec2 point) const;
  /// Whether the pointer is over something that takes presses.
  bool coversPointer() const;
  /// Whether the last press went to a widget, even one that it has since closed.
  bool tookPress() const { return pressOrder_.has_value(); }
  /// Whether it went to a widget of a higher order than this canvas.
  bool tookPressAbove(const Canvas& canvas) const;
  /// The pixels that a node's rectangle covers, cut to the screen and to the lists around it, so that it may be empty.
  /// Nothing if the node is not shown on a canvas.
  std::optional<Rect> screenArea(const Node& node) const;
  /// The usable buttons that a press in the middle of their `screenArea` would reach.
  std::vector<Ref<Button>> reachableButtons() const;
  /// Whether a panel, a button or a picture lies over this point, as laid out at the end of the last frame. What is
  /// drawn on a canvas itself is never hidden so.
  bool hides(Vec2 point) const;

private:
  struct Placed;

  std::vector<Ref<Canvas>> outermostCanvases() const;
  std::vector<Placed> backToFront() const;
  static void collect(Node& node, Surroundings around, std::vector<Placed>& placed);
  static const Placed* frontmost(const std::vector<Placed>& placed, Vec2 point);

  void draw(Painter& painter);
  void press(Vec2 point);
  void tellOthersOfPress(Ref<Widget> target) const;
  void drag(Vec2 point, Vec2 pressPoint);
  void release(bool over);
  void turnWheel(Vec2 point, float steps);

  Provided<Ui> provided_{*this};
  Subscription drawing_;
  std::vector<Ref<Canvas>> canvases_;
  Ref<Widget> held_;
  /// The order of the widget that took the last press.
  std::optional<int> pressOrder_;
  /// The screen areas of the solid widgets, found at the first question after a lay-out.
  mutable std::optional<std::vector<Rect>> solidAreas_;
  bool isDrawing_ = false;
};

inline Ui& ui() { return service<Ui>(); }

} // namespace brixo
