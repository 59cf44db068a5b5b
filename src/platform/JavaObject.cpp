/*
 * Dispatches calls by method name: a defined method wins, then the catch-all, else JavaError.
 */
#include "platform/JavaObject.h"

#include <fmt/format.h>

namespace brixo {

// Without a dot, rfind gives npos, and npos + 1 is 0, so the whole name becomes the label.
JavaObject::JavaObject(std::string className)
    : className_(std::move(className)), label_(className_.substr(className_.rfind('.') + 1)) {}

JavaValue JavaObject::invoke(std::string_view method, const JavaArguments& arguments) {
  try {
    if (const auto found = methods_.find(method); found != methods_.end()) return found->second(arguments);
    if (others_) return others_(method, arguments);
    throw JavaError("no such method");
  } catch (const JavaError& error) {
    // Adds the label and method, as in "GameUtil.isVn: takes 1 arguments, not 0".
    throw JavaError(fmt::format("{}.{}: {}", label_, method, error.what()));
  }
}

void JavaObject::requireCount(const JavaArguments& arguments, size_t count) {
  if (arguments.size() != count) throw JavaError(fmt::format("takes {} arguments, not {}", count, arguments.size()));
}

} // namespace brixo
