#pragma once

#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/JsonValue.h"

namespace brixo {

/// A JSON file of settings, read by dotted path: "servers.game". Safe across threads.
class Settings {
public:
  /// `fileName` is for error messages.
  Settings(std::string fileName, JsonValue root);
  /// Reads a file of the content: "settings.json".
  explicit Settings(const std::string& fileName);

  /// Throws a JsonError that names the file and the path when there is no such setting.
  JsonValue operator[](std::string_view path) const;
  std::optional<JsonValue> find(std::string_view path) const;
  /// The setting is a list that holds this text.
  bool lists(std::string_view path, std::string_view item) const;

  /// For this run only. The first name must exist; groups below it are made as needed.
  void set(std::string_view path, const JsonValue& value);
  /// Like set, for a member of `group` whose name may hold dots. None removes it.
  void setMember(std::string_view group, const std::string& name, const std::optional<JsonValue>& value);

private:
  void change(std::span<const std::string> names, const std::optional<JsonValue>& value);

  std::string fileName_;
  mutable std::mutex mutex_;
  JsonValue root_;
};

/// The server addresses, keys and unit ids of content/settings.json.
Settings& settings();
/// One of them as a text: `setting("servers.game")`.
std::string setting(std::string_view path);

} // namespace brixo
