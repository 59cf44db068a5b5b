#pragma once

#include <functional>

#include "engine/ui/Image.h"

namespace brixo::Treasure {

/// A fade through black on the tower's own canvas.
class TransitionXUI : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(img)}; }

  /// Calls back while the screen is black.
  void StartTransition(float duration, std::function<void()> callback);
  /// Calls back at once, and clears over half of `duration`.
  void FadeOut(const std::function<void()>& callback, float duration);

private:
  Ref<Image> img;
};

} // namespace brixo::Treasure
