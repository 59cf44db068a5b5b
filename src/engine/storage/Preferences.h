#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "base/Service.h"

namespace brixo {

class PreferenceFile;
struct StoredPreferences;

/// Typed values under case-sensitive keys, kept between runs. Reads never touch the disk. A read of another type than
/// the stored one answers the default, with a line of the log once for each key, and a write may change a key's type.
/// Safe across threads.
class Preferences {
public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  /// The keys that hold a foreign text, kept beside them so that the next start knows them before its first read.
  static constexpr std::string_view foreignKeysKey = "preferences_foreign_texts";

  /// How the store on the disk came through its opening.
  enum class Opening {
    Usual,
    /// The save was damaged, or empty where one had been, and its last good copy took its place.
    Restored,
    /// The save was damaged, and no good copy of it was left to take its place: play starts afresh.
    Lost,
    /// The save can only be read, or its last good copy could not take its place yet (a full disk): their values are
    /// there, and nothing of this run is kept.
    ReadOnly,
    /// Nothing could be read or kept.
    Failed,
  };

  /// Keeps nothing between runs.
  Preferences();
  /// Never fails. A damaged save is set aside, and the last good copy that a clean opening left beside it takes its
  /// place; where the disk has no room for that, the copy is read for this run and restored at a later start. One that
  /// cannot be written is read and left alone for this run. A value that does not fit its type gives way to the last
  /// good copy's, or to none.
  explicit Preferences(const std::filesystem::path& folder);
  ~Preferences();

  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getText(std::string_view key, std::string_view fallback = "") const;
  std::optional<Value> find(std::string_view key) const;
  /// What the disk holds under `key`, a foreign text included, for the one that put it there and for tools.
  std::optional<Value> stored(std::string_view key) const;
  /// A whole number that its reader knows the game keeps under `key` at `least` or more, such as a count. A value of
  /// another type, or a smaller one, was never stored by the game: it gives way to the last good copy's value, or to
  /// none, with a line of the log that names the key and what it held, and the save is mended.
  int getInt(std::string_view key, int fallback, int least);
  bool has(std::string_view key) const { return find(key).has_value(); }

  void setInt(std::string_view key, int value) { set(key, value); }
  void setFloat(std::string_view key, float value) { set(key, value); }
  void setText(std::string_view key, std::string_view value) { set(key, std::string(value)); }
  void set(std::string_view key, Value value);
  void remove(std::string_view key);
  void removeAll();
  /// Stores a text that came from outside under a key that the game may keep, or come to keep: every read but
  /// `stored` answers as if the key were absent, until a value of the game's own is stored there or it is removed. The
  /// mark is kept with the text, so a later start knows it from its first read on.
  void setForeign(std::string_view key, std::string_view text);

  /// Stores all changes since the last commit, or none of them; from then on they survive a kill. The engine calls it
  /// after each frame. A failure is logged once, and the changes go with the next commit that has something new, or
  /// with a retry.
  /// True when every change so far is on the disk.
  bool commit();
  /// Commits what a failed commit left, even with nothing new since, and then makes the good copy that is owed.
  bool retry();
  /// Commits and waits for the disk, so that the values also survive a power cut.
  bool save();
  /// Every change so far is on the disk, or held wherever this store keeps its values.
  bool isWritten() const;
  Opening opening() const { return opening_; }
  /// Makes the save its last good copy, which a damaged save gives way to at a later start: once every change is on
  /// the disk, and only if the copy checks clean. Worth it once something that must not be lost, such as a purchase, is
  /// saved. A failure is logged once, until a copy succeeds again. A copy asked for before every change is on the
  /// disk, or that failed for the disk, is owed, and made by `retry`.
  void keepGoodCopy();
  /// A copy of the save waits for the disk, and for a retry.
  bool owesGoodCopy() const;

  /// As the trace shows a value.
  static std::string toText(const Value& value);

private:
  template <class T>
  T get(std::string_view key, T fallback) const;
  void noteChange(std::string_view key);
  /// Stores the keys that hold a foreign text beside them; with the mutex held.
  void noteForeign();
  /// The values of the last good copy; none when it cannot be read.
  Values goodCopysValues() const;
  bool write(bool sync);
  void open(const std::filesystem::path& path);
  /// Puts the last good copy in the place of a damaged or emptied save, as `trouble` says, and names the damaged file
  /// that was set aside; reads the copy for this run where the disk refuses.
  void recover(const std::string& trouble, const std::string& keptAs);
  /// Copies the last good copy into the place of the save, and opens it.
  void restore(const std::filesystem::path& path);
  /// Holds the values read and, for each that does not fit its type, the last good copy's or none, with a line of the
  /// log; when `mend`, writes these to the save.
  void take(StoredPreferences stored, bool mend);
  /// Gives back the room of the misfits that were mended, which may have been most of the file.
  void compact();

  mutable std::mutex mutex_;
  Values values_;
  std::set<std::string, std::less<>> foreign_;
  std::set<std::string> unwritten_;
  /// The keys read as another type than they hold, each said once.
  mutable std::set<std::string, std::less<>> mistyped_;
  bool changed_ = false;
  bool failing_ = false;
  bool copyFailing_ = false;
  bool copyOwed_ = false;
  std::filesystem::path path_;
  Opening opening_ = Opening::Usual;
  std::unique_ptr<PreferenceFile> file_;
  Provided<Preferences> provided_{*this};
};

/// The running game's preferences.
Preferences& prefs();

} // namespace brixo
