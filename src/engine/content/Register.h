/*
 * Registers components and content kinds during static initialisation, and generates the type
 * descriptions through which other code handles components without knowing their classes.
 * registerComponent() fills a ComponentType with functions for making, testing and copying, plus
 * one Member for each entry of T::fields(). A Member yields the field's address as void*, and its
 * FieldType casts that address back to the real type, so the two must always be built from the
 * same field type, as describeMember() does.
 */
#pragma once

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentReader.h"
#include "engine/scene/ComponentType.h"

// The operands of ## are not expanded, so the second macro is needed to turn __COUNTER__ into its
// number first. Joined directly, two registrations in one source file would define the same
// variable.
#define BRIXO_JOIN_(a, b) a##b
#define BRIXO_JOIN(a, b) BRIXO_JOIN_(a, b)
#define BRIXO_AT_START_UP [[maybe_unused]] static const bool BRIXO_JOIN(registered, __COUNTER__) =

/// In a component's source file: lets content name it, templates copy it and scripts find it.
#define REGISTER_COMPONENT(Type) BRIXO_AT_START_UP ::brixo::detail::registerComponent<Type>(#Type)

/// Declares that the JSON files whose paths begin with `prefix` are tables of the given type.
#define REGISTER_TABLE(prefix, ...) \
  REGISTER_CONTENT(prefix, ".json", \
                   [](std::string_view rest) { ::brixo::table<__VA_ARGS__>(std::string(prefix).append(rest)); })

/// Declares how another kind of file is loaded: `REGISTER_CONTENT("art/", ".svg", &Picture::load)`.
#define REGISTER_CONTENT(prefix, suffix, ...) \
  BRIXO_AT_START_UP ::brixo::ContentCheck::add({prefix, suffix, __VA_ARGS__})

namespace brixo::detail {

// The order of the branches matters. Optionals and maps also have a value_type, so they must be
// caught before the general sequence branch. That last branch passes over strings and vectors of
// numbers, whose elements are arithmetic.
template <class T>
void visitRefs(T& value, RefVisitor& visitor) {
  if constexpr (requires { typename T::Target; }) {
    // The visitor's answer is stored back, which lets it redirect the Ref. The cast is unchecked,
    // so the answer must be null or really a Target.
    value = static_cast<typename T::Target*>(visitor.visit(value.get()));
  } else if constexpr (HasFields<T>) {
    forEachField(value, [&](std::string_view name, auto& member) {
      visitor.enterMember(name);
      visitRefs(member, visitor);
      visitor.leave();
    });
  } else if constexpr (requires { value.has_value(); }) {
    if (value) visitRefs(*value, visitor);
  } else if constexpr (requires { value.begin()->second; }) {
    for (auto& [name, member] : value) {
      visitor.enterMember(name);
      visitRefs(member, visitor);
      visitor.leave();
    }
  } else if constexpr (requires { requires !std::is_arithmetic_v<typename T::value_type>; }) {
    size_t index = 0;
    for (auto& element : value) {
      visitor.enterElement(index++);
      visitRefs(element, visitor);
      visitor.leave();
    }
  }
}

/// Whether `visitRefs` can find anything in a value of the type.
template <class T>
constexpr bool holdsRefs() {
  // These branches mirror those of visitRefs() and must change with them, or Refs would be
  // skipped. Only types count, not values: a vector of Refs gives true even when empty, and a
  // vector of floats gives false.
  if constexpr (requires { typename T::Target; }) {
    return true;
  } else if constexpr (HasFields<T>) {
    bool any = false;
    T::fields().forEach([&](const auto& field) {
      any = any || holdsRefs<std::remove_cvref_t<decltype(field.of(std::declval<T&>()))>>();
    });
    return any;
  } else if constexpr (requires(T value) { value.has_value(); }) {
    return holdsRefs<typename T::value_type>();
  } else if constexpr (requires(T value) { value.begin()->second; }) {
    return holdsRefs<typename T::mapped_type>();
  } else if constexpr (requires { requires !std::is_arithmetic_v<typename T::value_type>; }) {
    return holdsRefs<typename T::value_type>();
  } else {
    return false;
  }
}

template <class T>
void visitRefsIn(void* value, RefVisitor& visitor) {
  visitRefs(*static_cast<T*>(value), visitor);
}

// One constant exists per type, so Members can keep its address for the whole run. A null
// visitRefs marks a type without Refs, and callers must test for it.
template <class T>
inline constexpr FieldType fieldType{
    .read = [](const ContentReader& reader, void* value) { reader.read(*static_cast<T*>(value)); },
    .visitRefs = holdsRefs<T>() ? &visitRefsIn<T> : nullptr,
};

template <class T, class Access>
ComponentType::Member describeMember(const Field<Access>& field) {
  using Value = std::remove_reference_t<std::invoke_result_t<Access, T&>>;
  // The accessor is created on the spot, so it must be default constructible and carry no state,
  // and it must return a reference for the address to be that of the field itself.
  return {field.name, &fieldType<Value>,
          [](Component& self) { return static_cast<void*>(&Access{}(static_cast<T&>(self))); }};
}

template <std::derived_from<Component> T>
bool registerComponent(std::string_view name) {
  ComponentType type{.name = name, .id = &typeid(T)};
  if constexpr (std::is_default_constructible_v<T>) {
    type.make = [] { return std::unique_ptr<Component>(new T()); };
  }
  // Also true for classes derived from T, which a comparison with id would not accept.
  type.describes = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
  // Both components must be of type T, as the casts are unchecked. Whatever fields() does not list
  // keeps its value in the target.
  type.copyFields = [](Component& to, const Component& from) {
    T::fields().forEach(
        [&](const auto& field) { field.of(static_cast<T&>(to)) = field.of(static_cast<const T&>(from)); });
  };
  T::fields().forEach([&](const auto& field) { type.members.push_back(describeMember<T>(field)); });
  return ComponentType::add(std::move(type));
}

} // namespace brixo::detail
