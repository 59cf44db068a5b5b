#include "engine/storage/Files.h"

#include <fcntl.h>

#include "base/Digest.h"
#include "base/Log.h"
#include "engine/storage/OpenFile.h"

namespace brixo {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path, size_t largest) {
  if (!fs::exists(path)) return std::nullopt;
  // Without O_NONBLOCK, opening a pipe waits for somebody to write into it.
  OpenFile file(path, O_RDONLY | O_NONBLOCK);
  if (!file.isRegular()) {
    logLine("{} is no regular file, and is taken as missing", path.string());
    return std::nullopt;
  }
  if (const int64_t size = file.size(); size > static_cast<int64_t>(largest)) {
    logLine("{} holds {} bytes, more than the {} it can sensibly hold, and is taken as missing", path.string(), size,
            largest);
    return std::nullopt;
  }
  return file.readAll();
}

bool isIrregularFile(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored)) && !fs::is_regular_file(fs::status(path, ignored));
}

void replaceFile(const fs::path& path, std::string_view bytes) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  fs::create_directories(folder);
  // A digest, not a suffix: the file's own name may already be as long as names can be.
  const fs::path temporary = folder / ("." + md5Hex(path.filename().string()) + ".new");
  try {
    OpenFile(temporary, O_WRONLY | O_CREAT | O_TRUNC).writeAndSync(bytes);
    fs::rename(temporary, path);
  } catch (const std::system_error&) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
  // The new name lives in the folder, which a power cut could otherwise take back to the old one.
  OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
}

} // namespace brixo
