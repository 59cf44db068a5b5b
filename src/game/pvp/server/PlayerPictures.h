#pragma once

#include <functional>
#include <string>

#include "engine/render/Picture.h"

namespace brixo::ZAV::PVP {

// The names of these pictures come from other players, so one that could be a path counts as no picture.

/// Answers at once: with the empty picture for a name under five characters, not at all when none is stored under it.
void LoadAvatar(const std::string& url, const std::function<void(Picture)>& cb, int size = 100);
/// Empty for a country without one.
Picture flagOf(const std::string& country);

} // namespace brixo::ZAV::PVP
