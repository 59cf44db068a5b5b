/*
 * Writes a test's own content files below the overlay folder, creating missing parent folders
 * first.
 */
#include "support/EngineTest.h"

#include <fstream>

namespace brixo {

void EngineTest::addFile(const std::string& path, std::string_view text) {
  std::filesystem::create_directories((overlay_.path() / path).parent_path());
  std::ofstream(overlay_.path() / path) << text;
}

} // namespace brixo
