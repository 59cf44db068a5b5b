/*
 * Ties a folder on disk to an object's lifetime.
 */
#include "engine/storage/TemporaryFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace brixo {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "brixo-XXXXXX";
  // mkdtemp replaces the X's within `name`, which then holds the real path.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // Without it, a failed removal would throw and end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

} // namespace brixo
