#include "engine/storage/Preferences.h"

#include "base/Log.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "engine/storage/PreferenceFile.h"

namespace brixo {
namespace {

std::unique_ptr<PreferenceFile> openAndRead(const std::filesystem::path& path, Preferences::Values& values) {
  try {
    auto file = std::make_unique<PreferenceFile>(path);
    values = file->readAll();
    return file;
  } catch (const PreferenceFile::Damaged& damage) {
    const std::string keptAs = PreferenceFile::setAside(path).filename();
    logLine("The preferences are damaged ({}) and start afresh; the old file is kept as {}", damage.what(), keptAs);
    return std::make_unique<PreferenceFile>(path);
  }
}

} // namespace

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& folder) {
  try {
    file_ = openAndRead(folder / "preferences.db", values_);
  } catch (const std::runtime_error& error) {
    logLine("The preferences cannot be opened ({}); this run's progress will not be kept", error.what());
  }
}

Preferences::~Preferences() { save(); }

template <class T>
T Preferences::get(std::string_view key, T fallback) const {
  const auto value = find(key);
  return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
}

int Preferences::getInt(std::string_view key, int fallback) const { return get(key, fallback); }
float Preferences::getFloat(std::string_view key, float fallback) const { return get(key, fallback); }

std::string Preferences::getText(std::string_view key, std::string_view fallback) const {
  return get(key, std::string(fallback));
}

std::optional<Preferences::Value> Preferences::find(std::string_view key) const {
  const std::scoped_lock lock(mutex_);
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void Preferences::set(std::string_view key, Value value) {
  if (find(key) == value) return;
  trace("pref", fmt::format("{}={}", key, toText(value)));
  const std::scoped_lock lock(mutex_);
  values_.insert_or_assign(std::string(key), std::move(value));
  noteChange(key);
}

void Preferences::remove(std::string_view key) {
  if (!has(key)) return;
  trace("pref", fmt::format("{}=", key));
  const std::scoped_lock lock(mutex_);
  values_.erase(std::string(key));
  noteChange(key);
}

void Preferences::removeAll() {
  std::unique_lock lock(mutex_);
  const Values all = values_;
  lock.unlock();
  for (const auto& [key, value] : all) remove(key);
}

void Preferences::noteChange(std::string_view key) {
  unwritten_.emplace(key);
  changed_ = true;
}

void Preferences::commit() { write(false); }
void Preferences::save() { write(true); }

void Preferences::write(bool sync) {
  std::unique_lock lock(mutex_);
  if (!file_ || !(std::exchange(changed_, false) || sync)) return;
  try {
    file_->write(unwritten_, values_);
    unwritten_.clear();
    if (sync) file_->sync();
    failing_ = false;
  } catch (const std::runtime_error& error) {
    const bool isNews = !std::exchange(failing_, true);
    lock.unlock();
    if (isNews) logLine("The preferences cannot be written ({}); play goes on", error.what());
  }
}

std::string Preferences::toText(const Value& value) {
  if (const int* whole = std::get_if<int>(&value)) return std::to_string(*whole);
  if (const float* real = std::get_if<float>(&value)) return text::shortest(*real);
  return std::get<std::string>(value);
}

Preferences& prefs() { return service<Preferences>(); }

} // namespace brixo
