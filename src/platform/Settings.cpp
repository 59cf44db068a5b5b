/*
 * Reads and changes a JSON document by dotted paths. Lookups and changes share one mutex, and a
 * change swaps in a whole new document, so a reader sees the state before it or after it, never a
 * half-made one.
 */
#include "platform/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/Service.h"
#include "base/Text.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Register.h"
#include "platform/TextSetting.h"

namespace brixo {
namespace {

JsonValue readSettings(const std::string& fileName) {
  try {
    return JsonValue::parse(contentFiles().read(fileName));
  } catch (const JsonError& error) {
    throw ContentError(fmt::format("{}: {}", fileName, error.what()));
  }
}

} // namespace

REGISTER_CONTENT("settings.json", "", [](std::string_view) { readSettings("settings.json"); });

Settings::Settings(std::string fileName, JsonValue root) : fileName_(std::move(fileName)), root_(std::move(root)) {}

Settings::Settings(const std::string& fileName) : Settings(fileName, readSettings(fileName)) {}

JsonValue Settings::operator[](std::string_view path) const {
  if (auto value = find(path)) return *value;
  throw JsonError(fmt::format("{} has no setting \"{}\"", fileName_, path));
}

std::optional<JsonValue> Settings::find(std::string_view path) const {
  const std::scoped_lock lock(mutex_);
  // Becomes empty at the first missing name and stays so for the rest of the path.
  std::optional<JsonValue> value = root_;
  for (const std::string& name : text::split(path, ".")) {
    if (value) value = value->find(name);
  }
  return value;
}

bool Settings::lists(std::string_view path, std::string_view item) const {
  // An absent path throws here, unlike an empty list, which gives false.
  return std::ranges::any_of((*this)[path].elements(),
                             [&](const JsonValue& listed) { return listed.asText() == item; });
}

void Settings::set(std::string_view path, const JsonValue& value) { change(text::split(path, "."), value); }

void Settings::setMember(std::string_view group, const std::string& name, const std::optional<JsonValue>& value) {
  auto names = text::split(group, ".");
  // Added unsplit, so a name with dots stays one key: "a.b" with "x.y" changes the key "x.y" in
  // group b, which find("a.b.x.y") would not reach.
  names.push_back(name);
  change(names, value);
}

// The document is replaced, not edited: values that were read earlier still point into the old one.
void Settings::change(std::span<const std::string> names, const std::optional<JsonValue>& value) {
  const std::scoped_lock lock(mutex_);
  // Just the first name must exist already; deeper groups are made on demand.
  if (!root_.has(names.front())) throw JsonError(fmt::format("{} has no group \"{}\"", fileName_, names.front()));
  Json root = root_.json();
  Json* group = &root;
  for (const std::string& name : names.first(names.size() - 1)) {
    // emplace leaves an existing entry alone and returns it. For "a.b.c" the loop enters a, then
    // b, created if absent, and c is written below.
    group = &group->emplace(name, Json::object()).first.value();
    if (!group->is_object()) throw JsonError(fmt::format("\"{}\" of {} is not a group", name, fileName_));
  }
  if (value) {
    (*group)[names.back()] = value->json();
  } else {
    // No value removes the member; removing an absent one does nothing.
    group->erase(names.back());
  }
  // Assigned last, so a throw above leaves the old document in place.
  root_ = JsonValue(std::move(root));
}

Settings& settings() { return service<Settings>(); }
std::string setting(std::string_view path) { return settings()[path].toText(); }
std::string TextSetting::read() const { return setting(path); }

} // namespace brixo
