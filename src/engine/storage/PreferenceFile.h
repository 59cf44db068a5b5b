#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace brixo {

/// What a database of preferences holds.
struct StoredPreferences {
  /// A stored value that does not fit the type that the game reads, such as a whole number beyond 32 bits or a text
  /// where a number is read, with what was found, in words.
  struct Misfit {
    std::string key, fault;
  };

  Preferences::Values values;
  std::vector<Misfit> misfits;

  bool isEmpty() const { return values.empty() && misfits.empty(); }
};

/// The SQLite database behind Preferences. Every failure throws std::runtime_error.
class PreferenceFile {
public:
  /// The file itself is at fault, not the disk under it.
  struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  enum class Access {
    /// Creates the database and its table where they are missing.
    Write,
    /// Writes nothing at all, not even a log or a lock beside the file, and takes one without the table as empty.
    /// For a file that nothing else writes, such as the last good copy.
    Read,
  };

  /// The longest text that a value may hold, far beyond any that the game keeps: a longer one is a misfit, which
  /// would otherwise be read, copied and kept again at every start.
  static constexpr int mostTextBytes = 1 << 20;

  /// A file whose table is not the one this class makes is Damaged.
  explicit PreferenceFile(const std::filesystem::path& path, Access access = Access::Write);

  /// Moves a closed database to a name that is still free, and answers that.
  static std::filesystem::path setAside(const std::filesystem::path& path);

  StoredPreferences readAll();
  /// Writes a whole copy of the database to `target` through a temporary name, so that `target` is the old copy or
  /// the new one at any instant.
  void copyTo(const std::filesystem::path& target);
  /// The temporary name of a copy to `target`.
  static std::filesystem::path onItsWay(const std::filesystem::path& target);
  /// One transaction. Those of `keys` that have no value are deleted.
  void write(const std::set<std::string>& keys, const Preferences::Values& values);
  void sync();
  /// Gives the disk back the room of deleted values when they took most of the file, as a misfit of a great size does.
  void compact();

private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  void writeRow(const std::string& key, const Preferences::Value& value);
  void deleteRow(const std::string& key);
  Statement prepare(const char* sql);
  /// True when a row is ready.
  bool step(const Statement& statement);
  void execute(const char* sql);
  void check(int result) const;
  /// False when there is no table of preferences yet.
  bool hasOwnTable();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  bool hasTable_ = false;
};

} // namespace brixo
