#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace brixo {
namespace detail {

constexpr int firstNamedValue = -1;
constexpr int namedValueCount = 49;

/// The compiler spells the enumerator out in the function's signature, and writes a cast where there is none.
template <auto Value>
constexpr std::string_view spelling() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("Value = "));
  name = name.substr(0, name.find_first_of(";]"));
  name.remove_prefix(name.find_last_of(" :)") + 1);
  return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <class E>
constexpr auto spellings = []<int... I>(std::integer_sequence<int, I...>) {
  return std::array{spelling<static_cast<E>(I + firstNamedValue)>()...};
}
(std::make_integer_sequence<int, namedValueCount>());

} // namespace detail

/// The name of an enumerator of an `enum class` as the source has it, for values from -1 to 47; otherwise "".
template <class E>
requires std::is_enum_v<E>
constexpr std::string_view enumName(E value) {
  const int index = static_cast<int>(value) - detail::firstNamedValue;
  return index >= 0 && index < detail::namedValueCount ? detail::spellings<E>[index] : std::string_view();
}

template <class E>
requires std::is_enum_v<E>
constexpr std::optional<E> parseEnum(std::string_view name) {
  for (int index = 0; index < detail::namedValueCount && !name.empty(); ++index) {
    if (detail::spellings<E>[index] == name) return static_cast<E>(index + detail::firstNamedValue);
  }
  return std::nullopt;
}

} // namespace brixo
