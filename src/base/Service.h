#pragma once

#include <stdexcept>
#include <utility>

#include "base/TypeName.h"

namespace brixo {
namespace detail {
template <class T>
inline T* provider = nullptr;
}

/// Makes an object the process's `service<T>()` while this lives. A class that serves as itself holds one as a
/// member: `Provided<Scene> provided_{*this};`
template <class T>
class Provided {
public:
  Provided(T& object) : previous_(std::exchange(detail::provider<T>, &object)) {}
  Provided(const Provided&) = delete;
  Provided& operator=(const Provided&) = delete;
  ~Provided() { detail::provider<T> = previous_; }

private:
  T* previous_;
};

/// Null when nothing provides it.
template <class T>
T* findService() {
  return detail::provider<T>;
}

template <class T>
T& service() {
  if (!detail::provider<T>) throw std::logic_error("nothing provides " + typeName(typeid(T)));
  return *detail::provider<T>;
}

} // namespace brixo
