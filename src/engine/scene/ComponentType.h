#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace brixo {

class Component;
class ContentReader;
class Object;

/// Walks the Refs inside a field, however deep in lists and records they lie.
class RefVisitor {
public:
  /// Answers what the Ref is to point to from now on. `target` may be null.
  virtual Object* visit(Object* target) = 0;
  virtual void enterMember(std::string_view /*name*/) {}
  virtual void enterElement(size_t /*index*/) {}
  virtual void leave() {}

protected:
  ~RefVisitor() = default;
};

/// What can be done with a field of some type, without knowing the type.
struct FieldType {
  void (*read)(const ContentReader& reader, void* value);
  /// Null for a type that can hold no Ref.
  void (*visitRefs)(void* value, RefVisitor& visitor);
};

/// A component class as content, copying and scripts see it. `REGISTER_COMPONENT` makes one.
struct ComponentType {
  struct Member {
    std::string_view name;
    const FieldType* type;
    void* (*in)(Component&);
  };

  std::string_view name;
  const std::type_info* id;
  /// Null for an abstract class.
  std::unique_ptr<Component> (*make)();
  /// Also true for the classes derived from it.
  bool (*describes)(const Component&);
  /// Assigns the members, in order, from one of its kind to another.
  void (*copyFields)(Component& to, const Component& from);
  std::vector<Member> members;

  static bool add(ComponentType type);
  /// Null when no such class is registered.
  static const ComponentType* named(std::string_view name);
  static const ComponentType* of(const Component& component);

  void visitRefs(Component& component, RefVisitor& visitor) const;
};

} // namespace brixo
