#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "base/Enum.h"
#include "base/Fields.h"
#include "base/Json.h"
#include "base/Vector.h"
#include "engine/scene/Component.h"

namespace brixo {

/// A value in a content file. Whatever is wrong with it throws a ContentError that names the file and the field.
///
/// `as<T>` reads booleans, numbers, texts, enumerators by name, vectors and rectangles as lists of numbers, colours,
/// lists, arrays, optionals, maps with text keys, Refs, tables (`const T*`, by path), records with `fields()`, and any
/// type with a `static T fromContent(const ContentReader&)`.
class ContentReader {
public:
  /// A JSON file by its path below content/, with the extension. Comments are allowed.
  static ContentReader open(std::string_view path);
  static ContentReader parse(std::string_view json, std::string fileName);

  template <class T>
  T as() const {
    if constexpr (requires { T::fromContent(*this); }) {
      return T::fromContent(*this);
    } else {
      T value{};
      read(value);
      return value;
    }
  }
  /// Like `as`, but the members of a record that the file does not name stay as they are.
  template <class T>
  void read(T& value) const;
  /// Fills the record's fields, also for a type that has a `fromContent`. An unknown member is an error.
  template <HasFields T>
  void readFields(T& record) const;
  /// A member's value, or the fallback when there is no such member.
  template <class T>
  T valueOr(std::string_view name, T fallback) const {
    const auto member = find(name);
    return member ? member->template as<T>() : fallback;
  }

  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isText() const;
  bool isArray() const;
  bool isObject() const;

  ContentReader operator[](std::string_view name) const;
  std::optional<ContentReader> find(std::string_view name) const;
  std::vector<ContentReader> elements() const;
  std::vector<std::pair<std::string_view, ContentReader>> members() const;
  const Json& json() const { return *value_; }

  /// For an object that is read member by member: any other member is an error.
  void allowOnly(std::initializer_list<std::string_view> names) const;
  [[noreturn]] void fail(std::string_view problem) const;
  /// Runs `load`; an exception from it is thrown again with this place in front.
  auto blame(auto&& load) const {
    try {
      return load();
    } catch (const std::exception& error) {
      fail(error.what());
    }
  }
  /// The same value, with the names in Refs looked up from that node.
  ContentReader seenFrom(Node& holder) const;

private:
  struct Document;

  explicit ContentReader(std::shared_ptr<const Document> document);
  ContentReader child(const Json& value) const;
  void require(bool holds, std::string_view kind) const;
  std::vector<float> numbers(size_t least, size_t most) const;

  void readPlain(bool& value) const;
  void readPlain(int& value) const;
  void readPlain(int64_t& value) const;
  void readPlain(float& value) const;
  void readPlain(double& value) const;
  void readPlain(std::string& value) const;
  void readPlain(Vec2& value) const;
  void readPlain(Vec3& value) const;
  void readPlain(Rect& value) const;
  void readPlain(Color& value) const;
  template <class T>
  void readPlain(std::optional<T>& value) const;
  template <class T>
  void readPlain(std::vector<T>& list) const;
  template <class T, size_t Count>
  void readPlain(std::array<T, Count>& list) const;
  template <class T>
  void readPlain(Ref<T>& ref) const;
  template <class T>
  void readPlain(const T*& shared) const;
  Object* findTarget(const std::type_info& type, Object* (*pick)(Node&)) const;

  std::shared_ptr<const Document> document_;
  const Json* value_;
  Node* holder_ = nullptr;
};

namespace detail {
const void* cachedTable(std::string_view path, const std::type_info& type,
                        std::shared_ptr<const void> (*load)(const ContentReader&));
}

/// content/<path>.json as a T, read on first use and kept: `table<Troops>("tables/Pvp/Troops")`.
template <class T>
const T& table(std::string_view path) {
  const auto load = [](const ContentReader& file) -> std::shared_ptr<const void> {
    return std::make_shared<const T>(file.as<T>());
  };
  return *static_cast<const T*>(detail::cachedTable(path, typeid(T), load));
}

template <class T>
void ContentReader::read(T& value) const {
  if constexpr (requires { T::fromContent(*this); }) {
    value = T::fromContent(*this);
  } else if constexpr (HasFields<T>) {
    readFields(value);
  } else if constexpr (std::is_enum_v<T>) {
    const std::string name = as<std::string>();
    const std::optional<T> parsed = parseEnum<T>(name);
    if (!parsed) fail("\"" + name + "\" is no " + typeName(typeid(T)));
    value = *parsed;
  } else if constexpr (requires { value.begin()->second; }) {
    value.clear();
    for (const auto& [name, member] : members()) member.read(value[std::string(name)]);
  } else {
    readPlain(value);
  }
}

template <HasFields T>
void ContentReader::readFields(T& record) const {
  for (const auto& member : members()) {
    bool known = false;
    forEachField(record, [&](std::string_view name, auto& value) {
      if (name != member.first) return;
      member.second.read(value);
      known = true;
    });
    if (!known) member.second.fail("unknown field");
  }
}

template <class T>
void ContentReader::readPlain(std::optional<T>& value) const {
  value = isNull() ? std::optional<T>() : as<T>();
}

template <class T>
void ContentReader::readPlain(std::vector<T>& list) const {
  list.clear();
  for (const ContentReader& element : elements()) list.push_back(element.as<T>());
}

template <class T, size_t Count>
void ContentReader::readPlain(std::array<T, Count>& list) const {
  const std::vector<ContentReader> all = elements();
  require(all.size() == Count, "a list of " + std::to_string(Count));
  for (size_t i = 0; i < Count; ++i) all[i].read(list[i]);
}

template <class T>
void ContentReader::readPlain(Ref<T>& ref) const {
  ref = static_cast<T*>(findTarget(typeid(T), [](Node& node) -> Object* {
    if constexpr (std::is_same_v<T, Node>) {
      return &node;
    } else {
      return node.find<T>().get();
    }
  }));
}

template <class T>
void ContentReader::readPlain(const T*& shared) const {
  const std::string path = isNull() ? "" : as<std::string>();
  shared = path.empty() ? nullptr : blame([&] { return &table<T>(path); });
}

} // namespace brixo
