#pragma once

namespace brixo {

/// Hands the configuration's list of A/B-test keys to the event records, and stores under each key the label that the
/// configuration gives it. A key that names a preference of the game is refused, with a line of the log: a label never
/// takes the place of what the game keeps.
void parserAbTests();

} // namespace brixo
