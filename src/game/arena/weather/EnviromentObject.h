#pragma once

#include "engine/render/Sprite.h"

namespace brixo::ZAV {

/// Scenery that the weather dims and lightning lights up.
class EnviromentObject : public Component {
public:
  Sprite& spriteRenderer() const { return node().get<Sprite>(); }
};

} // namespace brixo::ZAV
