#pragma once

#include <nlohmann/json_fwd.hpp>

namespace brixo {

/// Member order is part of our formats, so this is the only JSON type.
using Json = nlohmann::ordered_json;

} // namespace brixo
