#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Vector.h"

namespace brixo {

/// The keys that edit a text.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// The finger and the keyboard, as they stand in this frame. Positions are the display's pixels, with y up.
class Input {
public:
  /// Typed UTF-8 text or an editing key.
  using Keystroke = std::variant<std::string, Key>;

  /// The pointer went down since the last frame. A quick tap sets this and `pointerUp` in the same frame.
  bool pointerDown() const { return frame_.down; }
  bool pointerHeld() const { return frame_.held; }
  bool pointerUp() const { return frame_.up; }
  Vec2 pointer() const { return frame_.pointer; }
  /// Where the pointer last went down.
  Vec2 pressPoint() const { return frame_.pressPoint; }
  /// Steps of the wheel since the last frame; away from the player is positive.
  float wheel() const { return frame_.wheel; }
  /// What was typed since the last frame, in order.
  const std::vector<Keystroke>& keystrokes() const { return frame_.keystrokes; }

  // The window or a script feeds these at any time; they show from the next `beginFrame`.
  /// Off the display it only moves the pointer: there a wide window shows its backdrop.
  void press(Vec2 position);
  void move(Vec2 position) { next_.pointer = position; }
  void release();
  /// Where the pointer is, as a pinch is; nothing with the pointer off the display, as a press there.
  void turnWheel(float steps);
  void type(std::string_view text) { next_.keystrokes.emplace_back(std::string(text)); }
  void strike(Key key) { next_.keystrokes.emplace_back(key); }

  void beginFrame();

private:
  struct State {
    bool down = false, held = false, up = false;
    Vec2 pointer, pressPoint;
    float wheel = 0;
    std::vector<Keystroke> keystrokes;
  };

  State frame_, next_;
};

} // namespace brixo
