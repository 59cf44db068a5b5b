#pragma once

#include "engine/animation/Rig.h"

namespace brixo {

/// Reads one entry of a rig's "clips". The rig has its bones, its parts and the clips before this one.
Clip readClip(const ContentReader& reader, std::string_view name, const Rig& rig);

} // namespace brixo
