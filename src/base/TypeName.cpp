/*
 * Demangles a type's name, falling back to the raw one, and strips its namespaces.
 */
#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace brixo {

std::string typeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  const std::string name = full ? full.get() : type.name();
  // Searching back from the first '<' spares template arguments: a::Box<b::C> gives Box<b::C>.
  const size_t colon = name.rfind(':', name.find('<'));
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

} // namespace brixo
