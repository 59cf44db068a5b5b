#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/Score.h"

namespace brixo {

/// Adds the notes of one bar, whose words share its time evenly: "C5 - . C4+E4 x o" is a note held for two steps, a
/// rest, a chord, a drum stroke and a soft one. A bar that begins with "-" holds the notes before it.
/// Throws `std::invalid_argument` for any other word.
void addBar(std::vector<Note>& notes, std::string_view bar, double start, double length);

} // namespace brixo
