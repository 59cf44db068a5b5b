#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Fields.h"
#include "base/JsonValue.h"
#include "base/OrderedMap.h"

// A record is a struct with `fields()`. A field is a boolean, a number, an enum (written as its number), a text, a
// record, or a vector, optional, shared_ptr or text-keyed OrderedMap of those.
namespace brixo {

struct RecordOptions {
  /// A member whose name differs only in case fills a field that has no exact match.
  bool ignoreCase = false;
  /// A member of the wrong kind leaves its field at the default, instead of failing the whole record.
  bool skipMistyped = false;
  /// A null in a list is left out, instead of standing for an element of defaults. A list of optionals keeps it as
  /// none, for a reader that must know that one was there.
  bool skipNullElements = false;
};

namespace records {

template <class T, template <class...> class Template>
constexpr bool is = false;
template <template <class...> class Template, class... Arguments>
constexpr bool is<Template<Arguments...>, Template> = true;

/// Builds compact JSON text.
class Writer {
public:
  template <class T>
  void write(const T& value) {
    if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
      scalar(static_cast<int64_t>(value));
    } else if constexpr (is<T, std::optional> || is<T, std::shared_ptr>) {
      value ? write(*value) : append("null");
    } else if constexpr (is<T, std::vector>) {
      open('[');
      for (const typename T::value_type& element : value) write(element);
      close(']');
    } else if constexpr (is<T, OrderedMap>) {
      open('{');
      for (const auto& [name, member] : value) writeMember(name, member);
      close('}');
    } else if constexpr (HasFields<T>) {
      open('{');
      forEachField(value, [&](std::string_view name, const auto& field) { writeMember(name, field); });
      close('}');
    } else {
      scalar(value);
    }
  }

  std::string take() { return std::move(text_); }

private:
  void writeMember(std::string_view name, const auto& value) {
    append(jsonQuote(name) + ':');
    write(value);
  }
  void scalar(bool value);
  void scalar(int64_t value);
  void scalar(float value);
  void scalar(double value);
  void scalar(const std::string& value);
  void scalar(const JsonValue& value);
  void open(char bracket);
  void close(char bracket);
  /// Puts a comma first where one is due.
  void append(std::string_view token);

  std::string text_;
  int depth_ = 0;
};

void readScalar(const JsonValue& json, bool& value);
void readScalar(const JsonValue& json, int& value);
void readScalar(const JsonValue& json, int64_t& value);
void readScalar(const JsonValue& json, float& value);
void readScalar(const JsonValue& json, double& value);
void readScalar(const JsonValue& json, std::string& value);
void readScalar(const JsonValue& json, JsonValue& value);
/// Throws when `object` is none.
std::optional<JsonValue> findMember(const JsonValue& object, std::string_view name, RecordOptions options);

template <class T>
T read(const JsonValue& json, RecordOptions options);

/// A null empties what can be absent and leaves anything else as it is.
template <class T>
void readInto(const JsonValue& json, T& value, RecordOptions options) {
  if constexpr (is<T, std::optional>) {
    value = json.isNull() ? T() : T(read<typename T::value_type>(json, options));
  } else if constexpr (is<T, std::shared_ptr>) {
    using Target = typename T::element_type;
    value = json.isNull() ? T() : std::make_shared<Target>(read<Target>(json, options));
  } else if (json.isNull()) {
    return;
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(json.asInt());
  } else if constexpr (is<T, std::vector>) {
    value.clear();
    for (const JsonValue& element : json.elements()) {
      if (options.skipNullElements && element.isNull() && !is<typename T::value_type, std::optional>) continue;
      value.push_back(read<typename T::value_type>(element, options));
    }
  } else if constexpr (is<T, OrderedMap>) {
    value.clear();
    for (const auto& [name, member] : json.members()) readInto(member, value[name], options);
  } else if constexpr (HasFields<T>) {
    forEachField(value, [&](std::string_view name, auto& field) {
      const auto member = findMember(json, name, options);
      try {
        if (member) readInto(*member, field, options);
      } catch (const JsonError&) {
        if (!options.skipMistyped) throw;
      }
    });
  } else {
    readScalar(json, value);
  }
}

template <class T>
T read(const JsonValue& json, RecordOptions options) {
  T value{};
  readInto(json, value, options);
  return value;
}

} // namespace records

/// Compact JSON with every field, in declaration order. Throws JsonError when pointers nest without end.
std::string writeRecord(const auto& record) {
  records::Writer writer;
  writer.write(record);
  return writer.take();
}

/// Missing fields keep their defaults and unknown members are skipped; a value of the wrong kind throws JsonError.
template <class T>
T readRecord(const JsonValue& json, RecordOptions options = {}) {
  return records::read<T>(json, options);
}

/// Like readRecord, from a text. One that is not JSON throws JsonError.
template <class T>
T parseRecord(std::string_view text, RecordOptions options = {}) {
  return readRecord<T>(JsonValue::parse(text), options);
}

} // namespace brixo
