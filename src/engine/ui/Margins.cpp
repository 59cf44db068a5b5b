/*
 * Reads margins from content and rejects an array of any length but two or four.
 */
#include "engine/ui/Margins.h"

#include <vector>

#include "engine/content/ContentReader.h"

namespace brixo {

Margins Margins::fromContent(const ContentReader& reader) {
  if (!reader.isArray()) return all(reader.as<float>());
  const auto sides = reader.as<std::vector<float>>();
  // [10, 20] gives 10 at the left and right, 20 at the top and bottom.
  if (sides.size() == 2) return {sides[0], sides[1], sides[0], sides[1]};
  if (sides.size() != 4) reader.fail("expected one, two or four numbers");
  return {sides[0], sides[1], sides[2], sides[3]};
}

} // namespace brixo
