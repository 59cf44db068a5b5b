/*
 * Reads comma-separated records into the caller's variables, with the type of each target deciding
 * how its value is read.
 */
#include "sdk/promo/TaggedText.h"

#include "base/Text.h"

namespace brixo {
namespace {

bool assign(std::string* field, std::string_view value) {
  *field = value;
  return true;
}

bool assign(int* field, std::string_view value) {
  const auto number = text::toInt(value);
  if (number) *field = *number;
  return number.has_value();
}

} // namespace

bool readTaggedText(std::string_view data, size_t fewestPieces, std::initializer_list<TaggedField> fields) {
  const auto pieces = text::split(data, ",");
  if (text::length(data) < 11 || pieces.size() < fewestPieces) return false;
  for (const std::string_view piece : pieces) {
    for (const TaggedField& field : fields) {
      // The whole tag is cut off, so it has to include the colon: with the tag "lv:" the piece
      // "lv:7" yields "7". Pieces that match no tag are passed over.
      const auto read = [&](auto* target) { return assign(target, piece.substr(field.tag.size())); };
      if (piece.starts_with(field.tag) && !std::visit(read, field.value)) return false;
    }
  }
  return true;
}

} // namespace brixo
