#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brixo {

/// The units of some placements, as the configuration writes them: "full_win;full_lose,0,high-unit;low-unit".
struct UnitLine {
  /// None for a line that is to be ignored. Throws text::NumberError when it names a placement and has a bad index.
  static std::optional<UnitLine> parse(std::string_view data);

  std::vector<std::string> names;
  int idxHighPriority = -1;
  std::string units;
};

} // namespace brixo
