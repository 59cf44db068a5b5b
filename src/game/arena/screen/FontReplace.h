#pragma once

#include "engine/scene/Component.h"

namespace brixo::ZAV {

/// Names a font for whoever lays out a screen. It does nothing by itself.
class FontReplace : public Component {
public:
  std::string font;

  static constexpr auto fields() { return Fields{FIELD(font)}; }
};

} // namespace brixo::ZAV
