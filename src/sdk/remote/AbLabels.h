#pragma once

namespace brixo {

/// Hands the configuration's list of A/B-test keys to the event records, and stores under each key the label that the
/// configuration gives it. A key that names a preference of the game is refused, with a line of the log: a label never
/// takes the place of what the game keeps. A label is stored as a foreign text, which the game's own reads never see,
/// so that a key which the game comes to keep only later is not taken over in the meantime either.
void parserAbTests();

} // namespace brixo
