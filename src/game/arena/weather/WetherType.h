#pragma once

namespace brixo::ZAV {

enum class WetherType { NORMAL, RAIN };

} // namespace brixo::ZAV
