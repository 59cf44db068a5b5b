#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace brixo {

/// A field of a record that is written as "tag:value" pieces with commas between them.
struct TaggedField {
  std::string_view tag;
  std::variant<std::string*, int*> value;
};

/// Fills the fields that the text names. False when it is too short to be a record, or a number in it does not read.
bool readTaggedText(std::string_view data, size_t fewestPieces, std::initializer_list<TaggedField> fields);

} // namespace brixo
