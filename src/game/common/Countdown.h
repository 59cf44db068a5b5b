#pragma once

#include <functional>

#include "engine/time/Routine.h"

namespace brixo {

/// The game's timer. It takes each frame's time off `duration`, the starting frame's too, and calls back in the first
/// frame that finds none left, which for a duration of 0 is inside the starting call.
///
///     result = startRoutine(countDown(1, [this] { showResult(); }));
Routine countDown(float duration, std::function<void()> onComplete, std::function<void(float left)> onFrame = {});

} // namespace brixo
