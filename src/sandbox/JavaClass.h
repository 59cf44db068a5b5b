#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <string>

#include "platform/JavaObject.h"

namespace brixo {

/// A class of the sandbox's Java side. The methods defined on it are its static ones.
class JavaClass : public JavaObject {
public:
  using JavaObject::JavaObject;

  /// The function takes the constructor's arguments and answers a JavaRef. Without one, construction takes no
  /// arguments and gives an object that has only the static methods.
  void defineConstructor(auto function) { constructor_ = typed(std::function(std::move(function))); }
  void defineField(std::string name, std::function<JavaValue()> read) { fields_[std::move(name)] = std::move(read); }

  /// Objects of a defined constructor are labelled `Class`, `Class#2` and so on.
  JavaRef construct(const JavaArguments& arguments);
  JavaValue field(std::string_view name) const;

private:
  Method constructor_;
  std::map<std::string, std::function<JavaValue()>, std::less<>> fields_;
  std::atomic<int> constructed_ = 0;
};

} // namespace brixo
