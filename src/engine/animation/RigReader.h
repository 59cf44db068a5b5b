#pragma once

#include <string_view>

#include "engine/animation/Rig.h"

namespace brixo {

/// Reads content/rigs/<path>.json over the rigs that it extends. The format is in docs/engine/animation.md.
Rig readRig(std::string_view path);

} // namespace brixo
