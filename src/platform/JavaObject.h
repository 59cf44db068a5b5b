#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/JavaValue.h"

namespace brixo {

/// Something with methods that are called by name: an object of the Java side, or our end of a callback interface.
class JavaObject {
public:
  using Method = std::function<JavaValue(const JavaArguments&)>;
  using AnyMethod = std::function<JavaValue(std::string_view method, const JavaArguments&)>;

  explicit JavaObject(std::string className);
  JavaObject(const JavaObject&) = delete;
  virtual ~JavaObject() = default;

  const std::string& className() const { return className_; }
  /// The name in the trace; at first the class's name without its package.
  const std::string& label() const { return label_; }
  void setLabel(std::string label) { label_ = std::move(label); }

  /// The function's parameters are the method's signature: a call with other types throws JavaError.
  void define(std::string name, auto function) {
    methods_[std::move(name)] = typed(std::function(std::move(function)));
  }
  /// Takes the calls of all methods that are not defined.
  void defineOthers(AnyMethod method) { others_ = std::move(method); }

  virtual JavaValue invoke(std::string_view method, const JavaArguments& arguments);

  /// A function of plain parameters as one of a checked argument list.
  template <class Result, class... Parameters>
  static Method typed(std::function<Result(Parameters...)> function) {
    return [function = std::move(function)](const JavaArguments& arguments) {
      requireCount(arguments, sizeof...(Parameters));
      return unpack(function, arguments, std::index_sequence_for<Parameters...>());
    };
  }

private:
  template <class Result, class... Parameters, size_t... index>
  static JavaValue unpack(const std::function<Result(Parameters...)>& function, const JavaArguments& arguments,
                          std::index_sequence<index...>) {
    const auto call = [&] { return function(arguments[index].template as<std::decay_t<Parameters>>()...); };
    if constexpr (std::is_void_v<Result>) {
      call();
      return {};
    } else {
      return call();
    }
  }
  static void requireCount(const JavaArguments& arguments, size_t count);

  std::string className_;
  std::string label_;
  std::map<std::string, Method, std::less<>> methods_;
  AnyMethod others_;
};

} // namespace brixo
