#include "engine/storage/DataFolder.h"

#include <fcntl.h>

#include <cstdlib>

#include "base/Log.h"

namespace brixo {
namespace {

namespace fs = std::filesystem;

fs::path created(const fs::path& folder) {
  fs::create_directories(folder);
  return fs::absolute(folder);
}

fs::path pathInEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

/// Opens the file "lock", or the folder itself when something other than a file stands in its place: opening a pipe
/// would wait for ever.
void openLock(std::optional<OpenFile>& lock, const fs::path& folder) {
  const fs::path file = folder / "lock";
  std::error_code missing;
  const fs::file_type type = fs::status(file, missing).type();
  if (type == fs::file_type::not_found || type == fs::file_type::regular) {
    lock.emplace(file, O_RDONLY | O_CREAT);
    return;
  }
  logLine("{} is no regular file, so the folder itself is locked", file.string());
  lock.emplace(folder, O_RDONLY | O_DIRECTORY);
}

} // namespace

DataFolder::DataFolder(const fs::path& path) : path_(created(path)) {
  try {
    openLock(lock_, path_);
  } catch (const std::system_error& error) {
    // Nothing can be written there, so another copy of the game cannot spoil what this one reads.
    if (error.code() != std::errc::read_only_file_system && error.code() != std::errc::permission_denied) throw;
    logLine("The data folder cannot be locked ({}); it is only read", error.what());
  }
  if (lock_ && !lock_->tryLock())
    throw DataFolderInUse("Brixo is already running with the data folder " + path_.string());
}

fs::path DataFolder::usualPath() {
  if (const fs::path base = pathInEnvironment("XDG_DATA_HOME"); base.is_absolute()) return base / "brixo";
  return pathInEnvironment("HOME") / ".local/share/brixo";
}

const fs::path& dataPath() { return service<DataFolder>().path(); }

} // namespace brixo
