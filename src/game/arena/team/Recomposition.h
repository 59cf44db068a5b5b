#pragma once

namespace brixo::ZAV {

class Controller;

/// Makes a team's units add up to its power. Those that still fit stay, the smaller ones merge into what is missing,
/// and the rest are removed.
void recompose(Controller& team);

} // namespace brixo::ZAV
