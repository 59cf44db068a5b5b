#include "sdk/core/FileHandler.h"

#include <fcntl.h>

#include "base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/OpenFile.h"

namespace brixo {

void FileHandler::writeBytes(const std::filesystem::path& path, std::string_view data) {
  logLine("corvelkit: writeBytes path={}", path.string());
  replaceFile(path, data);
}

std::string FileHandler::readBytes(const std::filesystem::path& path) {
  logLine("corvelkit: readBytes path={}", path.string());
  return OpenFile(path, O_RDONLY).readAll();
}

bool FileHandler::isExist(const std::filesystem::path& path) {
  std::error_code countsAsMissing;
  return std::filesystem::is_regular_file(path, countsAsMissing);
}

} // namespace brixo
