#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace brixo {

class Box;
class Image;

/// The cover behind which a mode or a level changes. It swallows input while it shows.
class TransitionUI : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(img), FIELD(rect), FIELD(icon)}; }

  /// A fade to black and back. Calls back while the screen is black.
  void StartTransition(float duration, std::function<void()> onComplete);
  /// A panel slides in, calls back, stays for `duration`, and zooms away.
  void TransitionPaper(float duration, std::function<void()> onComplete);

private:
  Ref<Image> img;
  Ref<Box> rect;
  Ref<Node> icon;
};

} // namespace brixo
