#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brixo {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;

/// A Java exception, or a class, method, field or argument list that the Java side does not have.
struct JavaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An argument or a result: null, boolean, int, long, float, double, String or an object. Types never convert into
/// each other.
class JavaValue {
public:
  JavaValue() = default;
  JavaValue(std::nullptr_t) {}
  JavaValue(bool value) : value_(value) {}
  JavaValue(int value) : value_(value) {}
  JavaValue(int64_t value) : value_(value) {}
  JavaValue(float value) : value_(value) {}
  JavaValue(double value) : value_(value) {}
  JavaValue(const char* text) : value_(std::string(text)) {}
  JavaValue(std::string_view text) : value_(std::string(text)) {}
  JavaValue(std::string text) : value_(std::move(text)) {}
  JavaValue(const std::optional<std::string>& text) : JavaValue(text ? JavaValue(*text) : JavaValue()) {}
  JavaValue(JavaRef object) {
    if (object) value_ = std::move(object);
  }

  template <class T>
  bool is() const {
    return std::holds_alternative<T>(value_);
  }
  bool isNull() const { return is<std::monostate>(); }

  /// Throws JavaError for another type. Null reads as "" or as no object; `std::optional<std::string>` tells it apart.
  template <class T>
  T as() const {
    if constexpr (std::is_void_v<T>) {
      return;
    } else if constexpr (std::is_same_v<T, JavaValue>) {
      return *this;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      return isNull() ? T() : T(as<std::string>());
    } else if constexpr (std::is_constructible_v<T, JavaRef> && !std::is_same_v<T, bool>) {
      return T(held<JavaRef>());
    } else {
      return held<T>();
    }
  }

  /// "int", "long", "String"...
  std::string_view typeName() const;
  /// As the trace shows it: a text in double quotes, an object by its label.
  std::string toText() const;

  bool operator==(const JavaValue&) const = default;

private:
  template <class T>
  T held() const {
    if (is<T>()) return std::get<T>(value_);
    if (!isNull() || std::is_arithmetic_v<T>) throwUnexpected();
    return T();
  }
  [[noreturn]] void throwUnexpected() const;

  std::variant<std::monostate, bool, int, int64_t, float, double, std::string, JavaRef> value_;
};

using JavaArguments = std::vector<JavaValue>;

} // namespace brixo
