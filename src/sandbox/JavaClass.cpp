/*
 * Creates objects and reads static fields with the functions registered on the class; a field's
 * function runs at each read, so its value may change.
 */
#include "sandbox/JavaClass.h"

#include <fmt/format.h>

namespace brixo {

JavaRef JavaClass::construct(const JavaArguments& arguments) {
  if (!constructor_) {
    if (!arguments.empty()) throw JavaError(fmt::format("the constructor of {} takes no arguments", label()));
    return std::make_shared<JavaObject>(className());
  }
  JavaRef object = constructor_(arguments).as<JavaRef>();
  // Counted only after the constructor returns, so one that throws uses up no number.
  const int number = ++constructed_;
  object->setLabel(number == 1 ? label() : fmt::format("{}#{}", label(), number));
  return object;
}

JavaValue JavaClass::field(std::string_view name) const {
  const auto found = fields_.find(name);
  if (found == fields_.end()) throw JavaError(fmt::format("{} has no field {}", label(), name));
  return found->second();
}

} // namespace brixo
