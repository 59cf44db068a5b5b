#include "sandbox/SandboxJava.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "base/Trace.h"

namespace brixo {

// Target `Plugin`, method `show` and arguments with the texts a and b give `Plugin.show(a, b)`.
std::string JavaCall::toText() const {
  std::vector<std::string> texts;
  for (const JavaValue& argument : arguments) texts.push_back(argument.toText());
  return fmt::format("{}.{}({})", target, method, text::join(texts, ", "));
}

JavaClass& SandboxJava::defineClass(std::string_view name) {
  return classes_.try_emplace(std::string(name), std::string(name)).first->second;
}

JavaRef SandboxJava::construct(std::string_view className, const JavaArguments& arguments) {
  JavaClass& javaClass = classNamed(className);
  // An object without arguments is only a handle for static calls, and would double the trace.
  if (!arguments.empty()) announce({javaClass.label(), "<init>", arguments});
  failIfListed(javaClass, "<init>");
  return javaClass.construct(arguments);
}

JavaValue SandboxJava::call(JavaObject& object, std::string_view method, const JavaArguments& arguments) {
  // Announced before the check, so that a call made to fail still appears in the trace.
  announce({object.label(), std::string(method), arguments});
  failIfListed(object, method);
  // A method listed in "java.null" is not invoked at all, so it has no effects either. When both
  // lists name it, the failure wins.
  return isListed("java.null", object, method) ? JavaValue() : object.invoke(method, arguments);
}

JavaValue SandboxJava::callStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) {
  // A class is itself a JavaObject, so a static call takes the same path with the class as its
  // target.
  return call(classNamed(className), method, arguments);
}

JavaValue SandboxJava::staticField(std::string_view className, std::string_view field) {
  const JavaClass& javaClass = classNamed(className);
  failIfListed(javaClass, field);
  return javaClass.field(field);
}

JavaClass& SandboxJava::classNamed(std::string_view name) {
  const auto found = classes_.find(name);
  if (found == classes_.end()) throw JavaError(fmt::format("there is no Java class \"{}\"", name));
  return found->second;
}

void SandboxJava::announce(const JavaCall& call) {
  trace("java", call.toText());
  onCall.raise(call);
}

// An entry may name a whole target or one member: `activity` covers all its methods,
// `activity.getWindow` just that one, and a constructor is listed as `<init>`.
bool SandboxJava::isListed(std::string_view list, const JavaObject& target, std::string_view member) const {
  return settings_.lists(list, target.label()) || settings_.lists(list, fmt::format("{}.{}", target.label(), member));
}

void SandboxJava::failIfListed(const JavaObject& target, std::string_view member) const {
  if (isListed("java.failing", target, member)) throw JavaError(fmt::format("{}.{} failed", target.label(), member));
}

} // namespace brixo
