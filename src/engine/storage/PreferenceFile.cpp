#include "engine/storage/PreferenceFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fcntl.h>

#include <bit>

#include "engine/storage/OpenFile.h"

namespace brixo {
namespace {

namespace fs = std::filesystem;

/// The stored type numbers, in the order of Preferences::Value. A float is stored as its bits, which keeps it exact.
enum StoredType { Int, FloatBits, Text };

std::string textAt(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : "";
}

Preferences::Value valueOf(sqlite3_stmt* row) {
  switch (sqlite3_column_int(row, 1)) {
    case Int: return sqlite3_column_int(row, 2);
    case FloatBits: return std::bit_cast<float>(sqlite3_column_int(row, 2));
    case Text: return textAt(row, 2);
    default: throw PreferenceFile::Damaged("a value has no known type");
  }
}

int bindValue(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }

int bindValue(sqlite3_stmt* statement, int index, float value) {
  return bindValue(statement, index, std::bit_cast<int>(value));
}

int bindValue(sqlite3_stmt* statement, int index, const std::string& value) {
  return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// "ok", or the first fault that SQLite finds in the database.
std::string quickCheck(sqlite3* database) {
  sqlite3_stmt* opened = nullptr;
  sqlite3_prepare_v2(database, "PRAGMA quick_check(1)", -1, &opened, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(opened, sqlite3_finalize);
  if (!statement) return sqlite3_errmsg(database);
  if (const int result = sqlite3_step(statement.get()); result != SQLITE_ROW) return sqlite3_errstr(result);
  return textAt(statement.get(), 0);
}

} // namespace

PreferenceFile::PreferenceFile(const fs::path& path) : database_(nullptr, sqlite3_close) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open(path.c_str(), &database);
  database_.reset(database);
  check(result);
  // With a write-ahead log a commit survives a kill without waiting for the disk. Exclusive locking spares the
  // log's index file, which a full disk would refuse.
  execute(
      "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID");
}

fs::path PreferenceFile::setAside(const fs::path& path) {
  fs::path aside;
  // A name taken by a link that leads nowhere is taken too.
  const auto isTaken = [](const fs::path& name) { return fs::exists(fs::symlink_status(name)); };
  for (int number = 1; aside.empty() || isTaken(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  if (const fs::path log = path.string() + "-wal"; isTaken(log)) fs::rename(log, aside.string() + "-wal");
  fs::rename(path, aside);
  return aside;
}

Preferences::Values PreferenceFile::readAll() {
  const Statement verdict = prepare("PRAGMA quick_check(1)");
  if (step(verdict) && textAt(verdict.get(), 0) != "ok") throw Damaged(textAt(verdict.get(), 0));

  Preferences::Values values;
  const Statement rows = prepare("SELECT key, type, value FROM preferences");
  while (step(rows)) values.emplace(textAt(rows.get(), 0), valueOf(rows.get()));
  return values;
}

void PreferenceFile::write(const std::set<std::string>& keys, const Preferences::Values& values) {
  execute("BEGIN");
  try {
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      found == values.end() ? deleteRow(key) : writeRow(key, found->second);
    }
    execute("COMMIT");
  } catch (const std::runtime_error&) {
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PreferenceFile::copyTo(const fs::path& target) {
  const fs::path fresh = target.string() + ".new";
  fs::remove(fresh);
  try {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(fresh.c_str(), &opened);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> copy(opened, sqlite3_close);
    const auto fail = [&] { throw std::runtime_error(sqlite3_errmsg(copy.get())); };
    // The copy is new, so it needs no journal: one wait for the disk, at the end, is enough.
    if (result != SQLITE_OK) fail();
    sqlite3_exec(copy.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", database_.get(), "main");
    if (!backup) fail();
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK) fail();
    // A save damaged under the running game must not take the place of the last copy that was whole.
    if (const std::string verdict = quickCheck(copy.get()); verdict != "ok") throw Damaged(verdict);
  } catch (const std::runtime_error&) {
    fs::remove(fresh);
    throw;
  }
  OpenFile(fresh, O_RDONLY).sync();
  fs::rename(fresh, target);
}

void PreferenceFile::sync() { execute("PRAGMA wal_checkpoint(FULL)"); }

void PreferenceFile::writeRow(const std::string& key, const Preferences::Value& value) {
  const Statement statement = prepare("REPLACE INTO preferences VALUES (?, ?, ?)");
  check(bindValue(statement.get(), 1, key));
  check(bindValue(statement.get(), 2, static_cast<int>(value.index())));
  check(std::visit([&](const auto& held) { return bindValue(statement.get(), 3, held); }, value));
  step(statement);
}

void PreferenceFile::deleteRow(const std::string& key) {
  const Statement statement = prepare("DELETE FROM preferences WHERE key = ?");
  check(bindValue(statement.get(), 1, key));
  step(statement);
}

PreferenceFile::Statement PreferenceFile::prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

bool PreferenceFile::step(const Statement& statement) {
  const int result = sqlite3_step(statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) check(result);
  return result == SQLITE_ROW;
}

void PreferenceFile::execute(const char* sql) { check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

void PreferenceFile::check(int result) const {
  if (result == SQLITE_OK) return;
  const char* reason = sqlite3_errmsg(database_.get());
  // Our statements are fixed, so a plain error means that the tables are not ours.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damaged(reason);
  throw std::runtime_error(reason);
}

} // namespace brixo
