#pragma once

#include <string>
#include <typeinfo>

namespace brixo {

/// A class's name without its namespaces, for messages.
std::string typeName(const std::type_info& type);

} // namespace brixo
