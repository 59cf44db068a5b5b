#pragma once

#include <string>
#include <string_view>

#include "platform/JavaBridge.h"

namespace brixo {

/// Holds a Java object, or only names a class. The object is released with its last handle. Failures throw JavaError.
///
///     JavaHandle util = JavaHandle::construct("corvel.plugin.util.GameUtil");
///     int flag = util.callStatic<int>("isVn", hostActivity());
class JavaHandle {
public:
  /// Holds nothing; a call throws.
  JavaHandle() = default;
  explicit JavaHandle(JavaRef object);

  static JavaHandle construct(std::string_view className, const auto&... arguments) {
    return JavaHandle(bridge().construct(className, {JavaValue(arguments)...}));
  }
  /// For static methods and fields.
  static JavaHandle ofClass(std::string className);

  template <class Result = void>
  Result call(std::string_view method, const auto&... arguments) const {
    return invoke(method, {JavaValue(arguments)...}).template as<Result>();
  }
  /// Like `call`, for arguments that are a list already.
  JavaValue invoke(std::string_view method, const JavaArguments& arguments) const {
    return bridge().call(object(), method, arguments);
  }
  template <class Result = void>
  Result callStatic(std::string_view method, const auto&... arguments) const {
    return bridge().callStatic(className_, method, {JavaValue(arguments)...}).template as<Result>();
  }
  template <class Result>
  Result staticField(std::string_view field) const {
    return bridge().staticField(className_, field).template as<Result>();
  }

  explicit operator bool() const { return object_ != nullptr; }
  operator JavaValue() const { return object_; }

private:
  static JavaBridge& bridge();
  JavaObject& object() const;

  JavaRef object_;
  std::string className_;
};

/// The activity that the game runs in, read afresh.
JavaHandle hostActivity();

} // namespace brixo
