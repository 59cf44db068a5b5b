#pragma once

#include <string>

namespace brixo::playtest {

/// The shown components, a line each, with the names and screen positions of what their fields point to.
std::string describeScene();

} // namespace brixo::playtest
