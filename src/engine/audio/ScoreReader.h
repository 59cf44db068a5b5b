#pragma once

#include "engine/audio/Score.h"

namespace brixo {

class ContentReader;

/// Reads a sound ("tones") or a piece of music ("voices"). The formats are in docs/engine/sound.md.
Score readScore(const ContentReader& file);

} // namespace brixo
