/*
 * Splits one configuration line into placement names, a high-floor index and a units string that
 * stays unsplit for the caller.
 */
#include "sdk/ads/adapter/UnitLine.h"

#include "base/Text.h"

namespace brixo {

std::optional<UnitLine> UnitLine::parse(std::string_view data) {
  const auto fields = text::split(data, ",");
  if (fields.size() != 3 || fields[2].size() < 6) return std::nullopt;
  auto names = text::split(fields[0], ";");
  std::erase_if(names, [](const std::string& name) { return name.size() < 3; });
  if (names.empty()) return std::nullopt;
  // Parsed after the names are checked, so a line without a usable name is ignored and cannot
  // throw.
  const int index = text::parseInt(fields[1]);
  return UnitLine{std::move(names), index, fields[2]};
}

} // namespace brixo
