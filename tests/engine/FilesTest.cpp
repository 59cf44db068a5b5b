/*
 * Checks how file reading and the data folder's lock cope with paths that are not ordinary files.
 * `OddFiles` gives each test a temporary folder and records the log, since a refused path must
 * also leave a line there.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/TraceRecorder.h"

namespace fs = std::filesystem;

namespace brixo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct OddFiles : testing::Test {
  TemporaryFolder temporary;
  // This refers into `temporary`, which must therefore be declared before it.
  const fs::path& folder = temporary.path();
  TraceRecorder traced;

  fs::path pipe(const fs::path& path) {
    // The parent is made first, because `mkfifo` does not create folders.
    fs::create_directories(path.parent_path());
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    return path;
  }
};

TEST_F(OddFiles, WhatIsNoRegularFileOrTooLargeIsReadAsMissingWithALine) {
  fs::create_symlink("/dev/zero", folder / "zeros");
  fs::create_directory(folder / "folder");
  replaceFile(folder / "five", "12345");
  replaceFile(folder / "four", "1234");
  // Opening a pipe that has no writer can block, and the zero device never ends, so neither may
  // simply be read to its end.
  for (const fs::path& path : {pipe(folder / "pipe"), folder / "zeros", folder / "folder", folder / "five"}) {
    EXPECT_EQ(readFile(path, 4), std::nullopt) << path;
  }
  EXPECT_EQ(readFile(folder / "four", 4), "1234");
  // A path with nothing there gives no value either, but adds no line to the four below.
  EXPECT_EQ(readFile(folder / "none", 4), std::nullopt);
  EXPECT_THAT(traced.lines("log"),
              ElementsAre(HasSubstr("pipe is no regular file, and is taken as missing"), HasSubstr("zeros is no"),
                          HasSubstr("folder is no"), HasSubstr("five holds 5 bytes, more than the 4")));
}

TEST_F(OddFiles, APipeInPlaceOfTheLockLocksTheFolderItself) {
  pipe(folder / "data/lock");
  {
    // The scope keeps the first lock held during the second attempt and frees it before the third.
    const DataFolder first(folder / "data");
    EXPECT_THROW(DataFolder(folder / "data"), DataFolderInUse);
  }
  EXPECT_NO_THROW(DataFolder(folder / "data"));
  EXPECT_THAT(traced.lines("log").at(0), HasSubstr("lock is no regular file, so the folder itself is locked"));
}

} // namespace
} // namespace brixo
