#pragma once

#include "engine/scene/Component.h"

namespace brixo {

class Canvas;

/// Has a canvas match the width of a phone and the height of a tablet. A window may turn from one into the other.
class CanvasFit : public Component {
public:
  static void keep(Canvas& canvas);

private:
  void onUpdate() override { fit(); }
  void fit() const;
};

} // namespace brixo
