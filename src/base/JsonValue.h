#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Json.h"

namespace brixo {

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A read-only JSON value that keeps its document alive. Members stay in document order. Whatever is missing or of
/// the wrong kind throws JsonError, so that a parser of outside text needs one guard and no checks.
class JsonValue {
public:
  static constexpr int maxDepth = 64;

  /// The value null.
  JsonValue();
  explicit JsonValue(Json document);
  static JsonValue parse(std::string_view text);
  static std::optional<JsonValue> tryParse(std::string_view text);

  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isText() const;
  bool isArray() const;
  bool isObject() const;

  /// Numbers may also be written as texts ("12"). A fraction is dropped; a value out of range throws.
  int asInt() const;
  int64_t asLong() const;
  float asFloat() const;
  double asDouble() const;
  bool asBool() const;
  const std::string& asText() const;
  /// A text as it is, a number as its digits, True or False, "" for null, and anything else as JSON.
  std::string toText() const;

  JsonValue operator[](std::string_view name) const;
  JsonValue at(size_t index) const;
  /// None when this is no object or has no such member.
  std::optional<JsonValue> find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name).has_value(); }
  std::vector<JsonValue> elements() const;
  std::vector<std::pair<std::string, JsonValue>> members() const;
  /// The count of elements or members.
  size_t size() const;

  /// Compact JSON.
  std::string dump() const;
  const Json& json() const { return *value_; }

private:
  JsonValue(const JsonValue& parent, const Json& child) : value_(parent.value_, &child) {}
  void require(bool holds, std::string_view kind) const;

  std::shared_ptr<const Json> value_;
};

/// A text as a JSON string, quotes included. Bytes that are not UTF-8 become U+FFFD.
std::string jsonQuote(std::string_view text);

} // namespace brixo
