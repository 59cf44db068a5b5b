#pragma once

#include <vector>

#include "engine/audio/Score.h"

namespace brixo {

constexpr int sampleRate = 44100;

/// One channel of sound, between -1 and 1.
using Samples = std::vector<float>;

/// The same score always gives the same samples. Safe on any thread.
Samples synthesise(const Score& score);

} // namespace brixo
