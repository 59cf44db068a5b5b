#include "sdk/core/FileHandler.h"

#include <cerrno>
#include <system_error>

#include "base/Log.h"
#include "engine/storage/Files.h"

namespace brixo {

void FileHandler::writeBytes(const std::filesystem::path& path, std::string_view data) {
  logLine("corvelkit: writeBytes path={}", path.string());
  replaceFile(path, data);
}

std::string FileHandler::readBytes(const std::filesystem::path& path) {
  logLine("corvelkit: readBytes path={}", path.string());
  auto bytes = readFile(path);
  if (!bytes) throw std::system_error(ENOENT, std::generic_category(), path.string());
  return std::move(*bytes);
}

bool FileHandler::isExist(const std::filesystem::path& path) {
  std::error_code countsAsMissing;
  return std::filesystem::is_regular_file(path, countsAsMissing);
}

} // namespace brixo
