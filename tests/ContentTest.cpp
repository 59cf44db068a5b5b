/*
 * Runs the content check on each listed file, and reports a failing one by name without stopping
 * the rest.
 */
#include "engine/content/ContentCheck.h"
#include "support/AppTest.h"

namespace brixo {

using AllContent = AppTest;

TEST_F(AllContent, EveryFileLoads) {
  const auto files = contentFiles().list("");
  // An empty list would otherwise pass with nothing checked.
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    try {
      ContentCheck::run(file);
    } catch (const std::exception& error) {
      ADD_FAILURE() << file << ": " << error.what();
    }
  }
}

} // namespace brixo
