#include "engine/storage/Preferences.h"

#include <unistd.h>

#include <cerrno>

#include "base/Log.h"
#include "base/Records.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/TemporaryFolder.h"

namespace brixo {
namespace {

namespace fs = std::filesystem;

fs::path goodCopyOf(const fs::path& path) { return path.string() + ".good"; }
fs::path logOf(const fs::path& path) { return path.string() + "-wal"; }

/// A copy that this process may write, whatever the permissions of the original.
void copyWritable(const fs::path& from, const fs::path& to) {
  if (isIrregularFile(from)) throw std::runtime_error(from.filename().string() + " is no regular file");
  fs::copy_file(from, to);
  fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write);
}

/// The values of a database that may not be written: where it is, when no log stands beside it, and else from a copy
/// of both, as long as they are of a size that a save of ours can have.
StoredPreferences readCopy(const fs::path& path) {
  std::error_code unknown;
  const uintmax_t logSize = fs::exists(logOf(path)) ? fs::file_size(logOf(path), unknown) : 0;
  if (logSize == 0) return PreferenceFile(path, PreferenceFile::Access::Read).readAll();
  if (const uintmax_t size = fs::file_size(path) + logSize; size > largestFile) {
    throw std::runtime_error(fmt::format("with its log it holds {} bytes, more than a save of ours can", size));
  }
  const TemporaryFolder temporary;
  const fs::path copy = temporary.path() / path.filename();
  copyWritable(path, copy);
  if (fs::exists(logOf(path))) copyWritable(logOf(path), logOf(copy));
  return PreferenceFile(copy).readAll();
}

/// What the last good copy of the save holds, read without writing anything, so with neither room nor the right to
/// write. Throws PreferenceFile::Damaged for a copy that holds no save of ours.
StoredPreferences readGoodCopy(const fs::path& path) {
  const fs::path copy = goodCopyOf(path);
  if (isIrregularFile(copy)) throw PreferenceFile::Damaged("it is no regular file");
  return PreferenceFile(copy, PreferenceFile::Access::Read).readAll();
}

/// The save, or else its last good copy, without writing either.
StoredPreferences readWithoutWriting(const fs::path& path) {
  for (const fs::path& source : {path, goodCopyOf(path)}) {
    try {
      if (!fs::exists(source)) continue;
      StoredPreferences contents = source == path ? readCopy(path) : readGoodCopy(path);
      if (!contents.isEmpty()) return contents;
    } catch (const std::runtime_error& error) {
      logLine("The preferences cannot be read from {} ({})", source.filename().string(), error.what());
    }
  }
  return {};
}

/// Sets aside a pipe, a device, a folder or a broken link in the place of the save, of its log, of the rollback
/// journal that SQLite looks for before it reads any save, or of its last good copy, which SQLite would follow, or wait
/// on for ever, and which holds no save anyway; and one in the place of a copy on its way, which would stop every copy.
void setAsideIrregular(const fs::path& path) {
  const fs::path good = goodCopyOf(path), journal = path.string() + "-journal";
  for (const fs::path& file :
       {logOf(path), journal, path, good, PreferenceFile::onItsWay(path), PreferenceFile::onItsWay(good)}) {
    // SQLite opens no log or journal through a link, and then no save either.
    const bool isLinkedLog = (file == logOf(path) || file == journal) && fs::is_symlink(fs::symlink_status(file));
    if (!isIrregularFile(file) && !isLinkedLog) continue;
    const fs::path aside = PreferenceFile::setAside(file);
    logLine("{} is {}, and is taken as missing; it is kept as {}", file.string(),
            isLinkedLog ? "a link, which no log of ours is" : "no regular file", aside.filename().string());
  }
}

/// Whether nothing at all stands in the place of the save: no file, or an empty one, and no log beside it.
bool isBare(const fs::path& path) {
  std::error_code unknown;
  const auto isEmpty = [&](const fs::path& file) { return !fs::exists(file) || fs::file_size(file, unknown) == 0; };
  return isEmpty(path) && isEmpty(logOf(path));
}

/// Why the save cannot be written, when the folder or the file refuses it.
std::optional<std::string> readOnlyCause(const fs::path& path) {
  for (const fs::path& place : {path.parent_path(), path}) {
    if (access(place.c_str(), W_OK) == 0) continue;
    if (const int cause = errno; cause == EROFS || cause == EACCES) {
      return place.string() + (cause == EROFS ? " is on a read-only file system" : " is read-only");
    }
  }
  return std::nullopt;
}

/// A value of a type that its reader does not expect, as the log shows it.
std::string shownValue(const Preferences::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    constexpr size_t shown = 40;
    return fmt::format("the text \"{}{}\"", text->substr(0, shown), text->size() > shown ? "…" : "");
  }
  return (std::holds_alternative<int>(value) ? "the whole number " : "the real number ") + Preferences::toText(value);
}

} // namespace

Preferences::Preferences() = default;

Preferences::Preferences(const fs::path& folder) : path_(folder / "preferences.db") {
  const fs::path& path = path_;
  if (const auto cause = readOnlyCause(path)) {
    opening_ = Opening::ReadOnly;
    take(readWithoutWriting(path), false);
    logLine("The preferences can only be read ({}); this run's progress will not be kept", *cause);
    return;
  }
  try {
    open(path);
  } catch (const std::runtime_error& error) {
    file_.reset();
    values_.clear();
    unwritten_.clear();
    opening_ = Opening::Failed;
    logLine("The preferences cannot be opened ({}); this run's progress will not be kept", error.what());
  }
}

void Preferences::open(const fs::path& path) {
  setAsideIrregular(path);
  // A save that is gone beside its last good copy is restored before anything is made in its place, which a disk
  // without room would refuse.
  if (isBare(path) && fs::exists(goodCopyOf(path))) return recover("The preferences are missing or empty", "");
  StoredPreferences contents;
  try {
    file_ = std::make_unique<PreferenceFile>(path);
    contents = file_->readAll();
  } catch (const PreferenceFile::Damaged& damage) {
    file_.reset();
    const std::string keptAs = PreferenceFile::setAside(path).filename();
    return recover(fmt::format("The preferences are damaged ({})", damage.what()), keptAs);
  }
  if (contents.isEmpty() && fs::exists(goodCopyOf(path))) {
    file_.reset();
    return recover("The preferences are empty where a save had been", "");
  }
  take(std::move(contents), true);
  if (!values_.empty()) keepGoodCopy();
}

void Preferences::recover(const std::string& trouble, const std::string& keptAs) {
  const fs::path& path = path_;
  const std::string aside = keptAs.empty() ? "" : "; the damaged file is kept as " + keptAs;
  // What the player had is gone when the save was damaged, or its copy was.
  const auto startAfresh = [&](const std::string& why, bool isLost) {
    try {
      file_ = std::make_unique<PreferenceFile>(path);
    } catch (const std::runtime_error& error) {
      opening_ = Opening::Failed;
      logLine("{}{}; no fresh save can be made either ({}), so this run's progress will not be kept{}", trouble, why,
              error.what(), aside);
      return;
    }
    if (isLost) opening_ = Opening::Lost;
    logLine("{}{}; they start afresh{}", trouble, why, aside);
  };
  if (!fs::exists(goodCopyOf(path))) return startAfresh("", !keptAs.empty());
  StoredPreferences copy;
  try {
    copy = readGoodCopy(path);
  } catch (const PreferenceFile::Damaged& damage) {
    const fs::path copyAside = PreferenceFile::setAside(goodCopyOf(path));
    return startAfresh(fmt::format(", and their last good copy is damaged too ({}) and is kept as {}", damage.what(),
                                   copyAside.filename().string()),
                       true);
  } catch (const std::runtime_error& error) {
    opening_ = Opening::Failed;
    logLine("{} and their last good copy cannot be read ({}); this run's progress will not be kept{}", trouble,
            error.what(), aside);
    return;
  }
  if (copy.isEmpty()) return startAfresh(", and their last good copy holds no preferences", !keptAs.empty());
  try {
    restore(path);
    StoredPreferences restored = file_->readAll();
    logLine("{}; the last good copy takes their place{}", trouble,
            keptAs.empty() ? "" : ", and the damaged file is kept as " + keptAs);
    opening_ = Opening::Restored;
    take(std::move(restored), true);
  } catch (const std::runtime_error& error) {
    // The copy stays as it is, with no fresh save beside it to replace it, so the next start tries again.
    file_.reset();
    std::error_code ignored;
    fs::remove(path, ignored);
    fs::remove(logOf(path), ignored);
    opening_ = Opening::ReadOnly;
    logLine(
        "{} and their last good copy cannot be restored now ({}); it is read, this run's progress will not be kept, "
        "and it is restored at the next start{}",
        trouble, error.what(), aside);
    take(std::move(copy), false);
  }
}

void Preferences::restore(const fs::path& path) {
  fs::remove(path);
  fs::remove(logOf(path));
  // Through a temporary name, so that a kill or a full disk half way leaves no save, and the next start tries again.
  PreferenceFile(goodCopyOf(path), PreferenceFile::Access::Read).copyTo(path);
  file_ = std::make_unique<PreferenceFile>(path);
}

Preferences::Values Preferences::goodCopysValues() const {
  try {
    if (!path_.empty() && fs::exists(goodCopyOf(path_))) return readGoodCopy(path_).values;
  } catch (const std::runtime_error&) {
    // Then no value of the copy can be used.
  }
  return {};
}

void Preferences::take(StoredPreferences contents, bool mend) {
  values_ = std::move(contents.values);
  foreign_.clear();
  if (const auto found = values_.find(foreignKeysKey); found != values_.end()) {
    try {
      const auto* text = std::get_if<std::string>(&found->second);
      for (std::string& key : parseRecord<std::vector<std::string>>(text ? *text : "")) {
        if (values_.contains(key)) foreign_.insert(std::move(key));
      }
    } catch (const JsonError&) {
      // Then every text is the game's, as before foreign texts were kept.
    }
  }
  if (contents.misfits.empty()) return;
  const Values good = goodCopysValues();
  for (const auto& [key, fault] : contents.misfits) {
    const auto known = good.find(key);
    logLine("The preference {} {}; {}", key, fault,
            known == good.end() ? "it counts as absent" : "the last good copy's value is used");
    if (known != good.end()) values_.insert_or_assign(key, known->second);
    if (mend) noteChange(key);
  }
  if (mend && write(false)) compact();
}

void Preferences::compact() {
  const std::scoped_lock lock(mutex_);
  try {
    if (file_) file_->compact();
  } catch (const std::runtime_error& error) {
    logLine("The preferences cannot be made smaller ({}); play goes on", error.what());
  }
}

void Preferences::keepGoodCopy() {
  std::unique_lock lock(mutex_);
  if (!file_) return;
  // What waits for the disk is copied once it is there.
  copyOwed_ = !unwritten_.empty();
  if (copyOwed_) return;
  try {
    file_->copyTo(goodCopyOf(path_));
    copyOwed_ = false;
    const bool wasFailing = std::exchange(copyFailing_, false);
    lock.unlock();
    if (wasFailing) logLine("The last good copy of the preferences is kept again");
  } catch (const std::runtime_error& error) {
    // A damaged save stays so; the disk may make room.
    copyOwed_ = !dynamic_cast<const PreferenceFile::Damaged*>(&error);
    const bool isNews = !std::exchange(copyFailing_, true);
    lock.unlock();
    if (isNews) logLine("The last good copy of the preferences cannot be kept ({}); play goes on", error.what());
  }
}

bool Preferences::owesGoodCopy() const {
  const std::scoped_lock lock(mutex_);
  return copyOwed_;
}

Preferences::~Preferences() { save(); }

template <class T>
T Preferences::get(std::string_view key, T fallback) const {
  const auto value = find(key);
  if (!value) return fallback;
  if (std::holds_alternative<T>(*value)) return std::get<T>(*value);
  std::unique_lock lock(mutex_);
  if (!mistyped_.emplace(key).second) return fallback;
  lock.unlock();
  constexpr std::string_view read = std::is_same_v<T, int>     ? "a whole number"
                                    : std::is_same_v<T, float> ? "a real number"
                                                               : "a text";
  logLine("The preference {} holds {} where {} is read; it counts as absent", key, shownValue(*value), read);
  return fallback;
}

int Preferences::getInt(std::string_view key, int fallback) const { return get(key, fallback); }
float Preferences::getFloat(std::string_view key, float fallback) const { return get(key, fallback); }

std::string Preferences::getText(std::string_view key, std::string_view fallback) const {
  return get(key, std::string(fallback));
}

int Preferences::getInt(std::string_view key, int fallback, int least) {
  const auto fits = [least](const Value& value) {
    const int* whole = std::get_if<int>(&value);
    return whole && *whole >= least;
  };
  const std::optional<Value> stored = find(key);
  if (!stored) return fallback;
  if (fits(*stored)) return std::get<int>(*stored);
  const std::string fault =
      std::holds_alternative<int>(*stored)
          ? fmt::format("holds {}, which is below {}, the least that it may hold", toText(*stored), least)
          : fmt::format("holds {} where a whole number is read", shownValue(*stored));
  const Values good = goodCopysValues();
  const auto known = good.find(key);
  const bool isKnown = known != good.end() && fits(known->second);
  logLine("The preference {} {}; {}", key, fault,
          isKnown ? "the last good copy's value is used" : "it counts as absent");
  isKnown ? set(key, known->second) : remove(key);
  return isKnown ? std::get<int>(known->second) : fallback;
}

std::optional<Preferences::Value> Preferences::find(std::string_view key) const {
  const std::scoped_lock lock(mutex_);
  if (foreign_.contains(key)) return std::nullopt;
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::optional<Preferences::Value> Preferences::stored(std::string_view key) const {
  const std::scoped_lock lock(mutex_);
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void Preferences::set(std::string_view key, Value value) {
  if (find(key) == value) return;
  trace("pref", fmt::format("{}={}", key, toText(value)));
  const std::scoped_lock lock(mutex_);
  if (const auto mark = foreign_.find(key); mark != foreign_.end()) {
    foreign_.erase(mark);
    noteForeign();
  }
  values_.insert_or_assign(std::string(key), std::move(value));
  noteChange(key);
}

void Preferences::setForeign(std::string_view key, std::string_view text) {
  if (key == foreignKeysKey) return; // it would lose every mark
  if (const auto value = stored(key); !value || *value != Value(std::string(text))) {
    trace("pref", fmt::format("{}={}", key, text));
  }
  const std::scoped_lock lock(mutex_);
  if (foreign_.emplace(key).second) noteForeign();
  if (const auto found = values_.find(key); found == values_.end() || found->second != Value(std::string(text))) {
    values_.insert_or_assign(std::string(key), std::string(text));
    noteChange(key);
  }
}

void Preferences::remove(std::string_view key) {
  if (!stored(key)) return;
  trace("pref", fmt::format("{}=", key));
  const std::scoped_lock lock(mutex_);
  if (const auto mark = foreign_.find(key); mark != foreign_.end()) {
    foreign_.erase(mark);
    noteForeign();
  }
  values_.erase(std::string(key));
  noteChange(key);
}

void Preferences::removeAll() {
  std::unique_lock lock(mutex_);
  const Values all = values_;
  lock.unlock();
  for (const auto& [key, value] : all) remove(key);
}

void Preferences::noteForeign() {
  if (foreign_.empty()) {
    values_.erase(std::string(foreignKeysKey));
  } else {
    values_.insert_or_assign(std::string(foreignKeysKey),
                             writeRecord(std::vector<std::string>(foreign_.begin(), foreign_.end())));
  }
  noteChange(foreignKeysKey);
}

void Preferences::noteChange(std::string_view key) {
  unwritten_.emplace(key);
  changed_ = true;
}

bool Preferences::commit() { return write(false); }
bool Preferences::save() { return write(true); }

bool Preferences::retry() {
  {
    const std::scoped_lock lock(mutex_);
    changed_ = changed_ || !unwritten_.empty();
  }
  const bool isWritten = write(false);
  if (isWritten && owesGoodCopy()) keepGoodCopy();
  return isWritten;
}

bool Preferences::isWritten() const {
  const std::scoped_lock lock(mutex_);
  return unwritten_.empty();
}

bool Preferences::write(bool sync) {
  std::unique_lock lock(mutex_);
  if (!file_) {
    if (opening_ == Opening::Usual) unwritten_.clear(); // a store in memory holds all it is given
    return unwritten_.empty();
  }
  if (!(std::exchange(changed_, false) || sync)) return unwritten_.empty();
  try {
    file_->write(unwritten_, values_);
    unwritten_.clear();
    if (sync) file_->sync();
    failing_ = false;
    return true;
  } catch (const std::runtime_error& error) {
    const bool isNews = !std::exchange(failing_, true);
    lock.unlock();
    if (isNews) logLine("The preferences cannot be written ({}); play goes on", error.what());
    return false;
  }
}

std::string Preferences::toText(const Value& value) {
  if (const int* whole = std::get_if<int>(&value)) return std::to_string(*whole);
  if (const float* real = std::get_if<float>(&value)) return text::shortest(*real);
  return std::get<std::string>(value);
}

Preferences& prefs() { return service<Preferences>(); }

} // namespace brixo
