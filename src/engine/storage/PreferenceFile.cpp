#include "engine/storage/PreferenceFile.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <fcntl.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <variant>

#include "engine/storage/OpenFile.h"

namespace brixo {
namespace {

namespace fs = std::filesystem;

/// The stored type numbers, in the order of Preferences::Value. A float is stored as its bits, which keeps it exact.
enum StoredType { Int, FloatBits, Text };

constexpr int typeColumn = 1, valueColumn = 2;

/// The table as this class makes it, and as SQLite then keeps its text.
constexpr const char* ownTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID";

std::string textAt(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : "";
}

/// The stored value as the log shows it.
std::string shownAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT: return fmt::format("{}", sqlite3_column_double(row, column));
    case SQLITE_TEXT: {
      constexpr size_t shown = 40;
      const std::string text = textAt(row, column);
      return fmt::format("the text \"{}{}\"", text.substr(0, shown), text.size() > shown ? "…" : "");
    }
    case SQLITE_BLOB: {
      const int size = sqlite3_column_bytes(row, column);
      return fmt::format("{} byte{}", size, size == 1 ? "" : "s");
    }
    default: return "nothing";
  }
}

/// A whole number that fits 32 bits, stored as such or as a real without a fraction.
std::optional<int> wholeAt(sqlite3_stmt* row) {
  const int kind = sqlite3_column_type(row, valueColumn);
  const auto fits = [](auto number) { return number >= INT32_MIN && number <= INT32_MAX; };
  if (const sqlite3_int64 whole = sqlite3_column_int64(row, valueColumn); kind == SQLITE_INTEGER && fits(whole)) {
    return static_cast<int>(whole);
  }
  if (const double real = sqlite3_column_double(row, valueColumn);
      kind == SQLITE_FLOAT && real == std::trunc(real) && fits(real)) {
    return static_cast<int>(real);
  }
  return std::nullopt;
}

/// A finite float, stored as its bits or as a real within its range.
std::optional<float> realAt(sqlite3_stmt* row) {
  const int kind = sqlite3_column_type(row, valueColumn);
  float real = 0;
  if (const auto bits = wholeAt(row); kind == SQLITE_INTEGER && bits) {
    real = std::bit_cast<float>(*bits);
  } else if (const double stored = sqlite3_column_double(row, valueColumn);
             kind == SQLITE_FLOAT && std::abs(stored) <= std::numeric_limits<float>::max()) {
    real = static_cast<float>(stored);
  } else {
    return std::nullopt;
  }
  return std::isfinite(real) ? std::optional(real) : std::nullopt;
}

/// What is wrong with a stored value, in words.
struct Fault {
  std::string said;
};

/// The row's value, or else what is wrong with it: a number that does not fit the type that the game reads, a text
/// where a number is read, nothing at all, or a type that no version of the game stores.
std::variant<Preferences::Value, Fault> valueOf(sqlite3_stmt* row) {
  using Value = Preferences::Value;
  const int kind = sqlite3_column_type(row, valueColumn);
  const auto type = sqlite3_column_type(row, typeColumn) == SQLITE_INTEGER ? sqlite3_column_int64(row, typeColumn) : -1;
  std::string found = shownAt(row, valueColumn);
  if (type == Int) {
    if (const auto whole = wholeAt(row)) return Value(*whole);
  } else if (type == FloatBits) {
    if (const auto real = realAt(row)) return Value(*real);
    if (const auto bits = wholeAt(row); kind == SQLITE_INTEGER && bits) {
      found = fmt::format("the bits of {}", std::bit_cast<float>(*bits));
    }
  } else if (type == Text) {
    if (const int size = sqlite3_column_bytes(row, valueColumn); size > PreferenceFile::mostTextBytes) {
      return Fault{fmt::format("holds {} bytes, more than a value may hold", size)};
    }
    if (kind != SQLITE_NULL) return Value(textAt(row, valueColumn));
  } else {
    return Fault{fmt::format("has no known type ({})", textAt(row, typeColumn))};
  }
  if (kind == SQLITE_NULL) return Fault{"holds nothing"};
  if (kind == SQLITE_TEXT || kind == SQLITE_BLOB) return Fault{fmt::format("holds {} where a number is read", found)};
  return Fault{fmt::format("holds {}, which is no {}", found,
                           type == Int ? "32-bit whole number" : "finite 32-bit real number")};
}

/// Opens the file as one that nothing changes: no lock, no log and no index beside it, so that a read needs neither
/// room nor the right to write.
std::string immutableUri(const fs::path& path) {
  std::string uri = "file://";
  for (const char letter : fs::absolute(path).string()) {
    if (letter == '%' || letter == '?' || letter == '#') {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    } else {
      uri += letter;
    }
  }
  return uri + "?immutable=1";
}

int bindValue(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }

int bindValue(sqlite3_stmt* statement, int index, float value) {
  return bindValue(statement, index, std::bit_cast<int>(value));
}

int bindValue(sqlite3_stmt* statement, int index, const std::string& value) {
  return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// SQLite's reason for the last failure, with the system's where there is one: "disk I/O error" alone does not say
/// that the disk is full.
std::string reasonOf(sqlite3* database) {
  const int kind = sqlite3_errcode(database) & 0xff, cause = sqlite3_system_errno(database);
  const bool isTheSystems = kind == SQLITE_IOERR || kind == SQLITE_CANTOPEN;
  if (!isTheSystems || cause == 0) return sqlite3_errmsg(database);
  return fmt::format("{}: {}", sqlite3_errmsg(database), std::strerror(cause));
}

/// Whether a failure says that the data is at fault, rather than the disk under it.
bool isDamage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB; }

/// Throws PreferenceFile::Damaged for the first fault that SQLite finds in the database, and std::runtime_error when
/// the check itself cannot be made, as on a full disk.
void quickCheck(sqlite3* database) {
  sqlite3_stmt* opened = nullptr;
  const int prepared = sqlite3_prepare_v2(database, "PRAGMA quick_check(1)", -1, &opened, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(opened, sqlite3_finalize);
  const int result = statement ? sqlite3_step(statement.get()) : prepared;
  if (result == SQLITE_ROW && textAt(statement.get(), 0) == "ok") return;
  if (result == SQLITE_ROW) throw PreferenceFile::Damaged(textAt(statement.get(), 0));
  if (isDamage(result)) throw PreferenceFile::Damaged(reasonOf(database));
  throw std::runtime_error(reasonOf(database));
}

} // namespace

PreferenceFile::PreferenceFile(const fs::path& path, Access access) : database_(nullptr, sqlite3_close) {
  sqlite3* database = nullptr;
  const int result = access == Access::Read ? sqlite3_open_v2(immutableUri(path).c_str(), &database,
                                                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                                            : sqlite3_open(path.c_str(), &database);
  database_.reset(database);
  check(result);
  // With a write-ahead log a commit survives a kill without waiting for the disk. Exclusive locking spares the
  // log's index file, which a full disk would refuse. The table is looked at before anything is written, so that a
  // file set aside as damaged stays as it was found.
  execute("PRAGMA locking_mode = EXCLUSIVE");
  hasTable_ = hasOwnTable();
  if (access == Access::Read) return;
  execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  if (!hasTable_) execute(ownTable);
  hasTable_ = true;
}

bool PreferenceFile::hasOwnTable() {
  const Statement entries = prepare("SELECT sql FROM sqlite_master WHERE tbl_name = 'preferences' COLLATE NOCASE");
  std::vector<std::string> found;
  while (step(entries)) found.push_back(textAt(entries.get(), 0));
  if (found.empty()) return false;
  // Another shape, such as one without a key on the name where every write adds a row, holds no save of ours.
  if (found != std::vector<std::string>{ownTable}) {
    throw Damaged(fmt::format("their table has another shape: {}", fmt::join(found, "; ")));
  }
  return true;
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

StoredPreferences PreferenceFile::readAll() {
  const Statement verdict = prepare("PRAGMA quick_check(1)");
  if (step(verdict) && textAt(verdict.get(), 0) != "ok") throw Damaged(textAt(verdict.get(), 0));

  StoredPreferences contents;
  if (!hasTable_) return contents;
  const Statement rows = prepare("SELECT key, type, value FROM preferences");
  while (step(rows)) {
    std::string key = textAt(rows.get(), 0);
    std::variant<Preferences::Value, Fault> value = valueOf(rows.get());
    if (auto* fault = std::get_if<Fault>(&value)) {
      contents.misfits.push_back({std::move(key), std::move(fault->said)});
    } else {
      contents.values.emplace(std::move(key), std::get<Preferences::Value>(std::move(value)));
    }
  }
  return contents;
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

fs::path PreferenceFile::onItsWay(const fs::path& target) { return target.string() + ".new"; }

void PreferenceFile::copyTo(const fs::path& target) {
  const fs::path fresh = onItsWay(target);
  // The copy takes the save's write-ahead mode with its pages, so its check may leave a log beside it.
  const auto removeFresh = [&] {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fresh.string() + suffix);
  };
  removeFresh();
  try {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(fresh.c_str(), &opened);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> copy(opened, sqlite3_close);
    const auto fail = [&] { throw std::runtime_error(reasonOf(copy.get())); };
    // The copy is new, so it needs no journal: one wait for the disk, at the end, is enough. Exclusive locking keeps
    // the index of its log in memory, which a full disk would otherwise refuse.
    if (result != SQLITE_OK) fail();
    sqlite3_exec(copy.get(), "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF",
                 nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", database_.get(), "main");
    if (!backup) fail();
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK) fail();
    // A save damaged under the running game must not take the place of the last copy that was whole; a check that
    // the disk stops says nothing of the save.
    quickCheck(copy.get());
  } catch (const std::runtime_error&) {
    removeFresh();
    throw;
  }
  OpenFile(fresh, O_RDONLY).sync();
  fs::rename(fresh, target);
}

void PreferenceFile::sync() { execute("PRAGMA wal_checkpoint(FULL)"); }

void PreferenceFile::compact() {
  const auto count = [this](const char* pragma) {
    const Statement statement = prepare(pragma);
    return step(statement) ? sqlite3_column_int64(statement.get(), 0) : 0;
  };
  if (count("PRAGMA freelist_count") * 2 < count("PRAGMA page_count")) return;
  execute("VACUUM; PRAGMA wal_checkpoint(TRUNCATE)");
}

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
  const std::string reason = reasonOf(database_.get());
  // Our statements are fixed, so a plain error means that the tables are not ours.
  if (isDamage(result) || result == SQLITE_ERROR) throw Damaged(reason);
  throw std::runtime_error(reason);
}

} // namespace brixo
