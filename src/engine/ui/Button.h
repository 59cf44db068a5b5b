#pragma once

#include <functional>
#include <string>

#include "base/Event.h"
#include "engine/ui/Widget.h"

namespace brixo {

/// Makes its node's rectangle a button. A slab on the node sinks under the finger; anything else shrinks a little.
class Button : public Widget {
public:
  /// Off: it stays in view and swallows presses, but does nothing.
  bool usable = true;
  /// Whether it looks grey while it is not usable.
  bool greys = true;
  /// Whether it moves under the finger.
  bool yields = true;

  /// Pressed, and released over it.
  Event<> clicked;
  /// Any button is clicked, just before its own event.
  static inline Event<Button&> anyClicked;

  static constexpr auto fields() { return Fields{FIELD(usable), FIELD(greys), FIELD(yields)}; }

  /// Sets what a click does, in place of what was set before. The action must be good for as long as the button
  /// lives, as one of the screen that holds the button is; others subscribe to `clicked`.
  void onClick(std::function<void()> action) { action_ = clicked.subscribe(std::move(action)); }
  /// Does what a tap does.
  void click();

  bool isHeld() const { return held_; }
  /// From 0 at rest to 1 fully pressed.
  float depth() const { return yields ? depth_ : 0; }

  void affect(Surroundings& around) const override;
  bool takesPresses() const override { return true; }
  void onDrag(Vec2 point, bool over) override;
  void onRelease(bool over) override;

protected:
  void onUpdate() override;
  void onDisable() override { depth_ = 0; }

private:
  Subscription action_;
  bool held_ = false;
  float depth_ = 0;
};

} // namespace brixo
