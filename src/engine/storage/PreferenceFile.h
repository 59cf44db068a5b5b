#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/storage/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace brixo {

/// The SQLite database behind Preferences. Every failure throws std::runtime_error.
class PreferenceFile {
public:
  /// The file itself is at fault, not the disk under it.
  struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  explicit PreferenceFile(const std::filesystem::path& path);

  /// Moves a closed database to a name that is still free, and answers that.
  static std::filesystem::path setAside(const std::filesystem::path& path);

  Preferences::Values readAll();
  /// Writes a whole copy of the database to `target` through a temporary name, so that `target` is the old copy or
  /// the new one at any instant.
  void copyTo(const std::filesystem::path& target);
  /// One transaction. Those of `keys` that have no value are deleted.
  void write(const std::set<std::string>& keys, const Preferences::Values& values);
  void sync();

private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  void writeRow(const std::string& key, const Preferences::Value& value);
  void deleteRow(const std::string& key);
  Statement prepare(const char* sql);
  /// True when a row is ready.
  bool step(const Statement& statement);
  void execute(const char* sql);
  void check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace brixo
