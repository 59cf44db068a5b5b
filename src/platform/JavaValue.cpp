/*
 * Names and prints the values that cross the bridge, for traces and for the error thrown when a
 * value is read as another type.
 */
#include "platform/JavaValue.h"

#include <fmt/format.h>

#include <array>

#include "base/Text.h"
#include "platform/JavaObject.h"

namespace brixo {

std::string_view JavaValue::typeName() const {
  // Indexed by the variant's alternative, so the order must match value_'s declaration.
  constexpr std::array names = {"null", "boolean", "int", "long", "float", "double", "String", "Object"};
  return names[value_.index()];
}

std::string JavaValue::toText() const {
  if (is<bool>()) return text::boolean(as<bool>());
  if (is<int>()) return std::to_string(as<int>());
  if (is<int64_t>()) return std::to_string(as<int64_t>());
  if (is<float>()) return text::shortest(as<float>());
  if (is<double>()) return text::shortest(as<double>());
  if (is<std::string>()) return '"' + as<std::string>() + '"';
  // The object is never null here: the constructor stores a null JavaRef as null.
  return isNull() ? "null" : as<JavaRef>()->label();
}

void JavaValue::throwUnexpected() const { throw JavaError(fmt::format("unexpected Java type {}", typeName())); }

} // namespace brixo
