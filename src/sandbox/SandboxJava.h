#pragma once

#include <map>
#include <string>

#include "base/Event.h"
#include "platform/JavaBridge.h"
#include "platform/Settings.h"
#include "sandbox/JavaClass.h"

namespace brixo {

/// One call into the Java side.
struct JavaCall {
  /// `Class.method(arg, arg)`.
  std::string toText() const;

  /// The label of the object or the class.
  std::string target;
  /// "<init>" for a constructor.
  std::string method;
  JavaArguments arguments;
};

/// The Java side: classes by name. It traces each call, and applies the settings "java.failing" and "java.null".
class SandboxJava : public JavaBridge {
public:
  explicit SandboxJava(const Settings& settings) : settings_(settings) {}

  /// The class of that full name, made empty when it is new. Define classes before the game calls them.
  JavaClass& defineClass(std::string_view name);

  JavaRef construct(std::string_view className, const JavaArguments& arguments) override;
  JavaValue call(JavaObject& object, std::string_view method, const JavaArguments& arguments) override;
  JavaValue callStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) override;
  JavaValue staticField(std::string_view className, std::string_view field) override;

  /// Raised for each traced call, before it runs.
  Event<const JavaCall&> onCall;

private:
  JavaClass& classNamed(std::string_view name);
  void announce(const JavaCall& call);
  bool isListed(std::string_view list, const JavaObject& target, std::string_view member) const;
  void failIfListed(const JavaObject& target, std::string_view member) const;

  const Settings& settings_;
  std::map<std::string, JavaClass, std::less<>> classes_;
};

} // namespace brixo
