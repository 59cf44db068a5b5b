#pragma once

#include <string_view>

#include "platform/JavaValue.h"

namespace brixo {

/// The way to the Java side, as a service; callers use it through JavaHandle. Every failure throws JavaError.
class JavaBridge {
public:
  /// The class whose static field "currentActivity" is the host activity.
  static constexpr std::string_view playerClass = "brixo.player.Player";

  virtual ~JavaBridge() = default;

  virtual JavaRef construct(std::string_view className, const JavaArguments& arguments) = 0;
  virtual JavaValue call(JavaObject& object, std::string_view method, const JavaArguments& arguments) = 0;
  virtual JavaValue callStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) = 0;
  virtual JavaValue staticField(std::string_view className, std::string_view field) = 0;
};

} // namespace brixo
