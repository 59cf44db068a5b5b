#pragma once

#include <functional>

#include "engine/ui/Image.h"

namespace brixo {

/// Fades an image to black and back, half of `duration` each way, and calls back while the screen is black. The image
/// is shown for that time only.
void fadeThroughBlack(Ref<Image> img, float duration, std::function<void()> onBlack);

} // namespace brixo
