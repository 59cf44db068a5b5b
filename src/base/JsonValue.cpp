#include "base/JsonValue.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/Text.h"

namespace brixo {
namespace {

std::string compact(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// Copying and writing a document recurse, so text from outside must not choose the depth.
void checkDepth(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > JsonValue::maxDepth) throw JsonError("the JSON text is nested too deeply");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

} // namespace

JsonValue::JsonValue() : JsonValue(Json()) {}
JsonValue::JsonValue(Json document) : value_(std::make_shared<const Json>(std::move(document))) {}

JsonValue JsonValue::parse(std::string_view text) {
  checkDepth(text);
  try {
    return JsonValue(Json::parse(text));
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

std::optional<JsonValue> JsonValue::tryParse(std::string_view text) {
  try {
    return parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

bool JsonValue::isNull() const { return value_->is_null(); }
bool JsonValue::isBool() const { return value_->is_boolean(); }
bool JsonValue::isNumber() const { return value_->is_number(); }
bool JsonValue::isText() const { return value_->is_string(); }
bool JsonValue::isArray() const { return value_->is_array(); }
bool JsonValue::isObject() const { return value_->is_object(); }

int JsonValue::asInt() const {
  const int64_t value = asLong();
  require(std::in_range<int>(value), "a 32-bit integer");
  return static_cast<int>(value);
}

int64_t JsonValue::asLong() const {
  // Whole numbers do not pass through a double, which would round the large ones.
  if (isNumber() || isText()) {
    if (const auto whole = text::toLong(toText())) return *whole;
  }
  const double value = asDouble();
  require(std::abs(value) < 0x1p63, "a 64-bit integer");
  return static_cast<int64_t>(value);
}

float JsonValue::asFloat() const {
  const auto value = static_cast<float>(asDouble());
  require(std::isfinite(value), "a 32-bit number");
  return value;
}

double JsonValue::asDouble() const {
  if (isNumber()) return value_->get<double>();
  const auto value = isText() ? text::toDouble(asText()) : std::nullopt;
  require(value.has_value(), "a number");
  return *value;
}

bool JsonValue::asBool() const {
  require(isBool(), "true or false");
  return value_->get<bool>();
}

const std::string& JsonValue::asText() const {
  require(isText(), "a text");
  return value_->get_ref<const std::string&>();
}

std::string JsonValue::toText() const {
  if (isText()) return asText();
  if (isBool()) return text::boolean(asBool());
  if (value_->is_number_float()) return text::shortest(asDouble());
  return isNull() ? "" : dump();
}

JsonValue JsonValue::operator[](std::string_view name) const {
  require(isObject(), "an object");
  if (auto member = find(name)) return *member;
  throw JsonError(fmt::format("the member \"{}\" is missing", name));
}

JsonValue JsonValue::at(size_t index) const {
  require(isArray(), "an array");
  if (index >= size()) throw JsonError(fmt::format("the array has no element {}", index));
  return {*this, (*value_)[index]};
}

std::optional<JsonValue> JsonValue::find(std::string_view name) const {
  const auto found = value_->find(std::string(name));
  if (found == value_->end()) return std::nullopt;
  return JsonValue(*this, *found);
}

std::vector<JsonValue> JsonValue::elements() const {
  require(isArray(), "an array");
  std::vector<JsonValue> elements;
  for (const Json& element : *value_) elements.push_back({*this, element});
  return elements;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::members() const {
  require(isObject(), "an object");
  std::vector<std::pair<std::string, JsonValue>> members;
  for (const auto& member : value_->items()) members.emplace_back(member.key(), JsonValue(*this, member.value()));
  return members;
}

size_t JsonValue::size() const {
  require(isArray() || isObject(), "an array or an object");
  return value_->size();
}

std::string JsonValue::dump() const { return compact(*value_); }

void JsonValue::require(bool holds, std::string_view kind) const {
  if (!holds) throw JsonError(fmt::format("expected {} but found {}", kind, text::cut(dump(), 0, 40)));
}

std::string jsonQuote(std::string_view text) { return compact(Json(text)); }

} // namespace brixo
