#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/scene/Object.h"

namespace brixo {

/// A handle that reads as absent once its target is gone. Using an absent one throws.
template <class T>
class Ref {
public:
  using Target = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), id_(target ? target->objectId() : Object::Id{}) {}
  template <std::derived_from<T> U>
  Ref(U& target) : Ref(static_cast<T*>(&target)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  /// Null when absent.
  T* get() const { return id_.isAlive() ? target_ : nullptr; }
  explicit operator bool() const { return id_.isAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!id_.isAlive()) throwAbsent(typeid(Ref));
    return *target_;
  }

  /// Absent unless the target is a U.
  template <class U>
  Ref<U> as() const {
    return dynamic_cast<U*>(get());
  }

  /// All absent ones are equal.
  bool operator==(const Ref& other) const { return get() == other.get(); }

private:
  T* target_ = nullptr;
  Object::Id id_;
};

/// Whose a callback, routine or tween is. Made from `this`, a reference or a Ref.
class Owner {
public:
  Owner() = default;
  Owner(const Object* object) : id_(object ? object->objectId() : Object::Id{}) {}
  Owner(const Object& object) : Owner(&object) {}
  template <class T>
  Owner(const Ref<T>& ref) : Owner(ref.get()) {}

  explicit operator bool() const { return id_.isAlive(); }
  bool operator==(const Owner&) const = default;

private:
  Object::Id id_;
};

/// A callback that does nothing once its owner is gone: `showGift(..., guarded(this, [this](AD_State state) {...}))`.
auto guarded(Owner owner, auto callback) {
  return [owner, callback = std::move(callback)](auto&&... arguments) mutable -> void {
    if (owner) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

} // namespace brixo
