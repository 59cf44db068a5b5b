#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace brixo {

struct Rect;

/// A line at the top of the screen about what the game cannot save. It lets presses through and fades by itself.
/// It stands in the first of its places where it covers no button that a press would reach, so that it lies over a
/// backdrop, a dimmed screen or the world rather than over what the player is using.
class SaveNotice : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(line), FIELD(places)}; }

  void say(std::string text);

private:
  void onLateUpdate() override;
  /// Moves the line to its place for what is on the screen now, at once or in a short slide.
  void settle(bool slides);
  static bool coversAButton(const Rect& area);

  Ref<Label> line;
  /// Heights of the line's middle below the top of the screen, in canvas units, in the order they are tried.
  std::vector<float> places;
  Tween fade_, move_;
  float moveTarget_ = 0;
};

} // namespace brixo
