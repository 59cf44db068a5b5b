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

} // namespace

DataFolder::DataFolder(const fs::path& path) : path_(created(path)) {
  try {
    lock_.emplace(path_ / "lock", O_RDONLY | O_CREAT);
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
