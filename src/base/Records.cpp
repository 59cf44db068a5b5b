#include "base/Records.h"

#include <cmath>

#include "base/Text.h"

namespace brixo::records {

void Writer::scalar(bool value) { append(value ? "true" : "false"); }
void Writer::scalar(int64_t value) { append(std::to_string(value)); }
// JSON has no NaN or infinity; a null reads back as the field's default.
void Writer::scalar(float value) { append(std::isfinite(value) ? text::shortest(value) : "null"); }
void Writer::scalar(double value) { append(std::isfinite(value) ? text::shortest(value) : "null"); }
void Writer::scalar(const std::string& value) { append(jsonQuote(value)); }
void Writer::scalar(const JsonValue& value) { append(value.dump()); }

void Writer::open(char bracket) {
  if (++depth_ > JsonValue::maxDepth) throw JsonError("the record is nested too deeply");
  append({&bracket, 1});
}

void Writer::close(char bracket) {
  --depth_;
  text_ += bracket;
}

void Writer::append(std::string_view token) {
  if (!text_.empty() && !text::contains("[{:", {&text_.back(), 1})) text_ += ',';
  text_ += token;
}

void readScalar(const JsonValue& json, bool& value) { value = json.isNumber() ? json.asDouble() != 0 : json.asBool(); }
void readScalar(const JsonValue& json, int& value) { value = json.asInt(); }
void readScalar(const JsonValue& json, int64_t& value) { value = json.asLong(); }
void readScalar(const JsonValue& json, float& value) { value = json.asFloat(); }
void readScalar(const JsonValue& json, double& value) { value = json.asDouble(); }
void readScalar(const JsonValue& json, std::string& value) { value = json.isNumber() ? json.toText() : json.asText(); }
void readScalar(const JsonValue& json, JsonValue& value) { value = json; }

std::optional<JsonValue> findMember(const JsonValue& object, std::string_view name, RecordOptions options) {
  if (auto exact = object.find(name)) return exact;
  for (const auto& [key, member] : object.members()) {
    if (options.ignoreCase && text::equalsIgnoringCase(key, name)) return member;
  }
  return std::nullopt;
}

} // namespace brixo::records
