#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "engine/Engine.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/FullDisk.h"
#include "support/TraceRecorder.h"

namespace fs = std::filesystem;

namespace brixo {
namespace {

/// What a folder held each time that it was synced.
struct FolderSyncs {
  // Guards seen, because fsync may be called from more than one thread.
  std::mutex lock;
  // One entry for each sync, in order. Nothing clears it, so entries from earlier tests in the
  // same process stay, and a reader has to pick its own by path.
  std::vector<std::pair<fs::path, std::set<std::string>>> seen;
};

FolderSyncs& folderSyncs() {
  // Built at the first call, so an fsync that comes while globals are still being set up finds it
  // ready.
  static FolderSyncs syncs;
  return syncs;
}

} // namespace
} // namespace brixo

// Stands in front of the C library's fsync for the whole test program, to see the folders synced.
extern "C" int fsync(int descriptor) {
  // RTLD_NEXT finds the definition that comes after this one in the search order; calling fsync by
  // name here would recurse without end.
  static const auto next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  struct stat status {};
  std::error_code error;
  // Plain files go straight on unrecorded. So does a descriptor that fstat refuses, and the caller
  // then gets the real call's own error.
  if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
    // A descriptor carries no name, so Linux's link under /proc supplies one. That path is already
    // resolved, which is why the test that reads the record compares it with a canonical path.
    const fs::path folder = fs::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), error);
    std::set<std::string> names;
    // Listed before the real sync, so the names are those that this sync puts on the disk; a
    // rename done only afterwards would be missing here. A folder that cannot be opened gives an
    // empty set.
    for (const auto& entry : fs::directory_iterator(folder, error)) names.insert(entry.path().filename());
    brixo::FolderSyncs& syncs = brixo::folderSyncs();
    const std::scoped_lock locked(syncs.lock);
    syncs.seen.emplace_back(folder, std::move(names));
  }
  return next(descriptor);
}

namespace brixo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

/// The folder cannot be written while this lives: a read-only mount over it for root, whom permissions do not stop,
/// and its permissions for anyone else.
class ReadOnlyFolder {
public:
  explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
    if (geteuid() != 0) {
      // A folder's own permission covers the making, renaming and removing of names in it, not
      // writes into files that are already there, so the files directly inside lose theirs as
      // well.
      for (const auto& entry : fs::directory_iterator(folder_))
        fs::permissions(entry, writable, fs::perm_options::remove);
      fs::permissions(folder_, writable, fs::perm_options::remove);
      // fs::permissions throws on failure, so this line is reached only when the changes above
      // were made.
      holds_ = true;
    } else if (mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) == 0) {
      // Linux ignores the read-only flag while it creates a bind mount, so a second call remounts
      // it with the flag. mounted_ is set whatever that call gives: the destructor must take the
      // mount away even if it stayed writable.
      holds_ = mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
      mounted_ = true;
    }
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  // Whatever was opened in the folder must be closed by now, because umount refuses a busy mount.
  // Preferences declared after this object in the same scope are destroyed before it. The
  // fixture's temporary folder outlives both and can then be deleted.
  ~ReadOnlyFolder() {
    if (mounted_) umount(folder_.c_str());
    if (geteuid() != 0) {
      fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
      for (const auto& entry : fs::directory_iterator(folder_)) {
        fs::permissions(entry, fs::perms::owner_write, fs::perm_options::add);
      }
    }
  }

  /// False where this machine lets nobody make it so.
  bool holds() const { return holds_; }

private:
  // Reading and searching stay allowed, so the folder can still be listed and its files opened.
  static constexpr fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

  fs::path folder_;
  bool holds_ = false, mounted_ = false;
};

// The order of the members matters: folder refers to a path inside temporary, and both file paths
// are computed from folder, so temporary has to be built first and destroyed after them.
struct Storage : testing::Test {
  TemporaryFolder temporary;
  const fs::path& folder = temporary.path();
  const fs::path save = folder / "preferences.db";
  const fs::path goodCopy = folder / "preferences.db.good";
  TraceRecorder traced;

  /// Opens the save once cleanly, which keeps it as its last good copy.
  void keepCopy() const { Preferences(folder).getInt("gold"); }
  /// What the last good copy holds under a key, read from a copy of it.
  int goodCopysInt(std::string_view key) const {
    // Opening the copy where it lies would be another start on the folder under test and could
    // change it. In a folder of its own, under the name of a save, it is read alone; -1 means that
    // the key is absent.
    const TemporaryFolder elsewhere;
    fs::copy_file(goodCopy, elsewhere.path() / "preferences.db");
    return Preferences(elsewhere.path()).getInt(key, -1);
  }
};

/// Runs statements of SQL on a database, as a tool other than the game would.
void runSql(const fs::path& database, const std::string& statements) {
  sqlite3* opened = nullptr;
  sqlite3_open(database.c_str(), &opened);
  // SQLite can hand out a handle even when opening fails, and that too must be closed. The
  // assertion below returns early on failure, so closing is tied to the scope.
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closed(opened, sqlite3_close);
  char* error = nullptr;
  // Exclusive locking, set before the database is first touched, lets SQLite use a write-ahead log
  // without a shared-memory file beside it.
  sqlite3_exec(opened, ("PRAGMA locking_mode = EXCLUSIVE;" + statements).c_str(), nullptr, nullptr, &error);
  ASSERT_EQ(error, nullptr) << error;
}

TEST_F(Storage, PreferencesKeepTypesAndExactValuesAcrossRuns) {
  // An embedded zero, a byte that is not valid UTF-8 and a quote. The length of 4 is given because
  // the string would otherwise end at the zero.
  const std::string odd("a\0\xFF'", 4);
  {
    Preferences first(folder);
    first.setInt("int", INT32_MIN);
    first.setFloat("float", 0.047f);
    first.setText("text", odd);
    first.setText("empty", "");
    first.setInt("retyped", 1);
    first.setInt("removed", 1);
    first.commit();
    // These two changes come after the commit, so the end of the scope has to bring them to the
    // disk.
    first.setText("retyped", "1");
    first.remove("removed");
  }
  const Preferences second(folder);
  EXPECT_EQ(second.getInt("int"), INT32_MIN);
  EXPECT_EQ(second.getFloat("float"), 0.047f);
  EXPECT_EQ(second.getText("text"), odd);
  EXPECT_EQ(second.getText("empty", "fallback"), "");
  EXPECT_EQ(second.getText("retyped"), "1");
  traced.clear();
  // Three reads of the wrong type follow, but the third repeats the first and adds no line, so two
  // lines are expected.
  EXPECT_EQ(second.getInt("retyped", 5), 5);
  EXPECT_EQ(second.getFloat("int", 2), 2);
  EXPECT_EQ(second.getInt("retyped", 5), 5);
  // Only "int" was stored, so a lookup that ignored case would wrongly find "INT".
  EXPECT_FALSE(second.has("removed") || second.has("INT"));
  // A read of another type is the game's mistake or a stranger's value: it is said once, with the key.
  EXPECT_THAT(
      traced.lines("log"),
      ElementsAre(HasSubstr("The preference retyped holds the text \"1\" where a whole number is read"),
                  HasSubstr("The preference int holds the whole number -2147483648 where a real number is read")));
}

TEST_F(Storage, AForeignTextIsKeptButNeverReadAsTheGamesUntilTheGameStoresItsOwn) {
  {
    Preferences first(folder);
    first.setForeign("name", "Label");
    EXPECT_FALSE(first.has("name"));
    EXPECT_EQ(first.getText("name", "fallback"), "fallback");
    EXPECT_EQ(first.stored("name"), Preferences::Value("Label"));
    // The text equals the foreign one, yet this must count as a change, because the key passes to
    // the game.
    first.setText("name", "Label");
    EXPECT_EQ(first.getText("name"), "Label");
    first.setForeign("save", "x");
    first.setForeign("gone", "y");
    first.remove("gone");
    EXPECT_FALSE(first.stored("gone"));
    first.setForeign("count", "z");
    // Even a foreign value under this key must not unmark the others: the next start still has to
    // treat save and count as foreign.
    first.setForeign(Preferences::foreignKeysKey, "[]");
  }
  {
    // From the first read of the next start on, before anything has had a chance to mark it again.
    Preferences second(folder);
    EXPECT_FALSE(second.has("save"));
    EXPECT_EQ(second.getText("save", "fallback"), "fallback");
    EXPECT_EQ(second.getInt("count", 3, 0), 3);
    EXPECT_EQ(second.stored("save"), Preferences::Value("x"));
    EXPECT_EQ(second.stored("count"), Preferences::Value("z"));
    // The game's own text, equal to a label that it replaced, stays the game's.
    EXPECT_EQ(second.getText("name"), "Label");
    // The mark goes on and comes off again within one run, over equal text; the next start must
    // see the game's ownership and not the mark.
    second.setForeign("name", "Other");
    second.setText("name", "Other");
    second.setInt("count", 7);
  }
  {
    Preferences third(folder);
    EXPECT_EQ(third.getText("name"), "Other");
    EXPECT_EQ(third.getInt("count"), 7);
    EXPECT_FALSE(third.has("save"));
    // Removing everything has to drop the foreign marks too. Otherwise the game's own text under
    // save, set next, would be hidden at the following start.
    third.removeAll();
    third.setText("save", "game");
  }
  Preferences fourth(folder);
  EXPECT_EQ(fourth.getText("save"), "game");
}

TEST_F(Storage, OnlyChangesAreTraced) {
  Preferences preferences;
  preferences.setFloat("a", 0.5f);
  // Storing an equal value and removing an absent key trace nothing, so four calls leave two
  // lines.
  preferences.setFloat("a", 0.5f);
  preferences.remove("a");
  preferences.remove("a");
  EXPECT_THAT(traced.lines("pref"), ElementsAre("a=0.5", "a="));
}

// Each key gets a text of more than 500 bytes, so a frame carries over 20,000 bytes and a kill has
// a fair chance of landing inside a write.
constexpr int keysPerFrame = 40;

/// Writes the frame's number under many keys, frame after frame, and reports the first commit through the pipe.
[[noreturn]] void writeFramesForEver(const fs::path& folder, int pipe) {
  Preferences preferences(folder);
  // Carries on from the frame found on the disk, so numbers rise across processes: after a kill
  // that left frame 41, the next writer starts at 42.
  for (int frame = preferences.getInt("frame") + 1, first = frame;; ++frame) {
    preferences.setInt("frame", frame);
    for (int key = 0; key < keysPerFrame; ++key) {
      preferences.setText(std::to_string(key), std::to_string(frame) + std::string(500, ' '));
    }
    // Mixes both ways of writing, so that kills can fall into either of them.
    frame % 7 == 0 ? preferences.save() : preferences.commit();
    // Closing the pipe is the whole message. It comes after the first write has returned, so the
    // parent never kills a writer that has stored nothing.
    if (frame == first) close(pipe);
  }
}

void killWriterAfter(std::chrono::microseconds time, const fs::path& folder) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  // The child never comes back from this call, so it cannot go on to run the rest of the tests.
  if (writer == 0) writeFramesForEver(folder, ends[1]);
  // The parent has to give up its own writing end, or the read below would wait for ever.
  close(ends[1]);
  // A result of 0 means that the last writing end is closed. A child that died early gives 0 too,
  // but the caller then finds no newer frame and fails.
  EXPECT_EQ(read(ends[0], &ends[1], 1), 0);
  close(ends[0]);
  std::this_thread::sleep_for(time);
  kill(writer, SIGKILL);
  // Once the child is reaped, its descriptors and locks are gone, and the caller can open the
  // folder.
  waitpid(writer, nullptr, 0);
}

TEST_F(Storage, AKillInTheMiddleOfWritesLeavesOneWholeFrame) {
  int lastFrame = 0;
  for (int round = 0; round < 20; ++round) {
    // The delays run from 0 to 13,870 microseconds in steps of 730, to spread the kills over
    // different moments of the writing.
    killWriterAfter(std::chrono::microseconds(round * 730), folder);
    const Preferences preferences(folder);
    const int frame = preferences.getInt("frame");
    // exchange returns the previous round's frame while it stores this one. The number must grow
    // strictly, since each writer finishes at least one frame before it is killed.
    ASSERT_GT(frame, std::exchange(lastFrame, frame));
    // stoi stops at the spaces that pad the text. A single key with another number would mean a
    // frame torn in two.
    for (int key = 0; key < keysPerFrame; ++key) ASSERT_EQ(std::stoi(preferences.getText(std::to_string(key))), frame);
  }
}

TEST_F(Storage, TheEngineCommitsAtTheEndOfEachFrame) {
  const auto dieInTheThirdFrame = [&] {
    Engine engine({.dataFolder = folder});
    const Subscription writer = engine.onFrameBegin.subscribe([] {
      prefs().setInt("frame", prefs().getInt("frame") + 1);
      // The value 3 exists in memory when the process dies at the beginning of its frame, before
      // that frame's end could commit it; 2 is therefore the last value on the disk.
      if (prefs().getInt("frame") == 3) raise(SIGKILL);
    });
    for (;;) engine.frame(0.1f);
  };
  // The statement runs in a child process, so the signal does not end the test program.
  EXPECT_EXIT(dieInTheThirdFrame(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Preferences(folder).getInt("frame"), 2);
}

TEST_F(Storage, ADamagedStoreIsSetAsideAndTheGameStarts) {
  // The temporary is destroyed at the end of the statement, and that stores the value; many tests
  // here rely on this short form.
  Preferences(folder).setInt("gold", 1);
  std::string scribbled = readFile(folder / "preferences.db").value();
  // The header at the start of the file stays intact, so it still looks like a database and the
  // damage shows only further in. The file must hold at least 4096 bytes, or replace throws.
  scribbled.replace(4096, 100, 100, 'x');
  int number = 0;
  for (const std::string& damaged : {std::string(5000, 'x'), scribbled}) {
    // With a good copy in place the save would be restored instead. It is removed in both rounds,
    // because the openings of the first one can make it again.
    fs::remove(folder / "preferences.db.good");
    replaceFile(folder / "preferences.db", damaged);
    EXPECT_FALSE(Preferences(folder).has("gold"));
    // The damaged bytes are kept unchanged, under a number that rises, so the second does not
    // overwrite the first.
    EXPECT_EQ(readFile(folder / ("preferences.db.damaged-" + std::to_string(++number))), damaged);
    Preferences(folder).setInt("gold", 2);
    EXPECT_EQ(Preferences(folder).getInt("gold"), 2);
  }
  EXPECT_THAT(traced.lines("log"), ElementsAre(HasSubstr("damaged-1"), HasSubstr("damaged-2")));
}

TEST_F(Storage, AFullDiskIsLoggedOnceAndLosesNothing) {
  replaceFile(folder / "sub/file", "old");
  {
    Preferences preferences(folder);
    {
      const FullDisk full;
      // Two failed commits and then a failed save have to share a single log line.
      for (const char* key : {"a", "b"}) {
        preferences.setInt(key, 1);
        EXPECT_FALSE(preferences.commit());
      }
      EXPECT_FALSE(preferences.save() || preferences.isWritten());
      EXPECT_THROW(replaceFile(folder / "sub/file", "new"), std::system_error);
    }
    // Room is back, but a commit without a new change does not try again. The change to c below
    // takes the waiting a and b to the disk with it.
    EXPECT_FALSE(preferences.commit()) << "nothing new has come since";
    preferences.setInt("c", 1);
    EXPECT_TRUE(preferences.commit() && preferences.isWritten());
  }
  EXPECT_THAT(traced.lines("log"), ElementsAre(HasSubstr("cannot be written")));
  EXPECT_EQ(Preferences(folder).getInt("a"), 1);
  EXPECT_EQ(readFile(folder / "sub/file"), "old");
  // The old file is the only entry, so the failed replacement left no half-written file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "sub"), {}), 1);
}

TEST_F(Storage, TheEngineTriesAFailedCommitAgainEveryFewSecondsWithNothingNew) {
  Engine engine({.dataFolder = folder});
  {
    const FullDisk full;
    prefs().setInt("gold", 10000);
    engine.frame(0.1f);
  }
  // Frames of 0.1 add up to about 2 here and to about 4 after the next loop, so the retry has to
  // fall between the two checks.
  for (int frame = 0; frame < 20; ++frame) engine.frame(0.1f);
  EXPECT_FALSE(prefs().isWritten()) << "not every frame";
  for (int frame = 0; frame < 20; ++frame) engine.frame(0.1f);
  EXPECT_TRUE(prefs().isWritten());
  EXPECT_THAT(traced.lines("log"), ElementsAre(HasSubstr("cannot be written")));
}

TEST_F(Storage, ASaveThatCannotBeWrittenIsReadAndNothingIsKept) {
  const auto killedAfterCommitting = [&](int gold) {
    if (fork() != 0) return wait(nullptr);
    Preferences preferences(folder);
    preferences.setInt("gold", gold);
    preferences.commit();
    // _exit runs no destructors, so the database is never closed in the usual way.
    _exit(0); // leaves the commit in the write-ahead log
  };
  // The first value is stored by an orderly close, the second by a process that ends without one.
  // The second read must therefore take 7000 from the log instead of the older 5000.
  for (const int gold : {5000, 7000}) {
    if (gold == 5000) {
      Preferences(folder).setInt("gold", gold);
    } else {
      killedAfterCommitting(gold);
    }
    traced.clear();
    // Lives for one round, so the folder can be written again when the next round's child needs
    // it.
    const ReadOnlyFolder readOnly(folder);
    if (!readOnly.holds()) GTEST_SKIP() << "no folder can be made read-only here";
    Preferences preferences(folder);
    EXPECT_EQ(preferences.getInt("gold"), gold);
    EXPECT_EQ(preferences.opening(), Preferences::Opening::ReadOnly);
    preferences.setInt("gold", 1);
    EXPECT_FALSE(preferences.commit() || preferences.save() || preferences.isWritten());
    EXPECT_THAT(traced.lines("log"), ElementsAre(AllOf(HasSubstr("read-only"), HasSubstr("will not be kept"))));
  }
  // The 1 set in each round must not surface later, now that the folder is writable again.
  EXPECT_EQ(Preferences(folder).getInt("gold"), 7000);
}

TEST_F(Storage, AHugeSaveThatCannotBeWrittenIsReadWhereItIs) {
  Preferences(folder).setInt("gold", 5000);
  fs::remove(goodCopy);
  fs::resize_file(save, 2LL << 30); // sparse, so it takes no room here
  const ReadOnlyFolder readOnly(folder);
  if (!readOnly.holds()) GTEST_SKIP() << "no folder can be made read-only here";
  // Room for 1 MiB against a file of 2 GiB: reading it by way of a full copy would fail, so the
  // value has to come from the file where it lies.
  const FullDisk roomForASave(1 << 20);
  EXPECT_EQ(Preferences(folder).getInt("gold"), 5000);
  EXPECT_THAT(traced.lines("log"), ElementsAre(HasSubstr("can only be read")));
}

TEST_F(Storage, ADamagedSaveWithNoRoomForAFreshOneSaysSoOnce) {
  Preferences(folder).setInt("gold", 5000);
  fs::remove(goodCopy);
  replaceFile(save, "damaged");
  {
    const FullDisk full;
    // There is no good copy to restore and no room for a new database. Both troubles have to be
    // told in one line.
    EXPECT_EQ(Preferences(folder).opening(), Preferences::Opening::Failed);
  }
  EXPECT_THAT(
      traced.lines("log"),
      ElementsAre(AllOf(HasSubstr("The preferences are damaged"), HasSubstr("no fresh save can be made either ("),
                        HasSubstr("this run's progress will not be kept"), Not(HasSubstr("afresh;")))));
}

TEST_F(Storage, AGoodCopyWhoseCheckMeetsAFullDiskIsKeptOrOwedAndSurvivesALaterDamagedSave) {
  // Limits of 0, 12, 20 and 40 KiB can stop the copying at different stages, or let it finish, so
  // the checks below accept a copy that is made as well as one that is owed.
  for (const rlim_t room : {rlim_t{0}, rlim_t{12} << 10, rlim_t{20} << 10, rlim_t{40} << 10}) {
    fs::remove_all(folder);
    fs::create_directory(folder);
    {
      Preferences preferences(folder);
      preferences.setInt("gold", 5000);
      preferences.save();
      // This first copy has the gold but not the order. If a later failure left it in place
      // unnoticed, the order would be lost with the save.
      preferences.keepGoodCopy();
      preferences.setText("order", "confirmed"); // a purchase that the store will never deliver again
      ASSERT_TRUE(preferences.save());
      {
        const FullDisk full(room);
        preferences.keepGoodCopy();
      }
      // The unfinished copy and the two companion files that SQLite may put beside it.
      for (const char* stray : {".good.new", ".good.new-wal", ".good.new-shm"}) {
        EXPECT_FALSE(fs::exists(save.string() + stray)) << stray << " with room for " << room;
      }
      // Room is back here, so an owed copy must succeed at the first retry.
      if (preferences.owesGoodCopy()) {
        EXPECT_TRUE(preferences.retry());
      }
      EXPECT_FALSE(preferences.owesGoodCopy()) << room;
    }
    // From here on the order can come only from the good copy.
    replaceFile(save, "damaged");
    EXPECT_EQ(Preferences(folder).getText("order"), "confirmed") << "with room for " << room;
  }
}

TEST_F(Storage, ADamagedOrEmptiedSaveGivesWayToItsLastGoodCopy) {
  Preferences(folder).setInt("gold", 5000);
  const std::string whole = readFile(folder / "preferences.db").value();
  std::string noise(whole.size(), ' ');
  // A fixed seed gives the same noise in each run. The unsigned state wraps round by definition,
  // and the shift drops the low bits, which repeat soonest in such a generator: 7 becomes
  // 3429651764, which yields byte 108.
  std::ranges::generate(
      noise, [state = 7u]() mutable { return static_cast<char>((state = state * 1103515245 + 12345) >> 16); });
  // An empty text stands for a file of no bytes, and nullopt for no file at all.
  const std::pair<std::string, std::optional<std::string>> cases[] = {{"truncated", whole.substr(0, 5000)},
                                                                      {"zeroed", std::string(whole.size(), '\0')},
                                                                      {"random", noise},
                                                                      {"empty", ""},
                                                                      {"missing", std::nullopt}};
  // Goes up only for saves that had bytes in them, which the test expects to find set aside:
  // truncated is 1, zeroed 2, random 3.
  int setAside = 0;
  for (const auto& [name, bytes] : cases) {
    Preferences(folder).getInt("gold"); // a clean opening, which keeps the copy
    if (bytes) {
      replaceFile(folder / "preferences.db", *bytes);
    } else {
      fs::remove(folder / "preferences.db");
    }
    traced.clear();
    {
      Preferences preferences(folder);
      EXPECT_EQ(preferences.getInt("gold"), 5000) << name;
      EXPECT_EQ(preferences.opening(), Preferences::Opening::Restored) << name;
      // A restored store must take changes again; the opening after this scope looks for 5001.
      preferences.setInt("gold", 5001);
    }
    EXPECT_THAT(traced.lines("log"), ElementsAre(HasSubstr("the last good copy takes their place"))) << name;
    if (bytes && !bytes->empty()) {
      EXPECT_EQ(readFile(folder / ("preferences.db.damaged-" + std::to_string(++setAside))), bytes) << name;
    }
    EXPECT_EQ(Preferences(folder).getInt("gold"), 5001) << name;
    // Puts 5000 back, so that the next case's clean opening keeps that value in the copy.
    Preferences(folder).setInt("gold", 5000);
  }
}

TEST_F(Storage, ARestoreThatFailsForRoomReadsTheGoodCopyLeavesItAndIsTriedAgainAtTheNextStart) {
  {
    Preferences preferences(folder);
    preferences.setInt("gold", 5000);
    // Makes the copy larger than the 64 KiB that the first round allows.
    preferences.setText("bulk", std::string(150'000, 'x'));
  }
  keepCopy();
  // The exact bytes, to show that no failed restore touches the copy.
  const std::optional<std::string> copy = readFile(goodCopy);
  replaceFile(save, std::string(8192, '\0'));
  // Room for a fresh save but not for the copy, and then a start on a disk that has no room left at all.
  for (const rlim_t room : {rlim_t{64} << 10, rlim_t{0}}) {
    traced.clear();
    {
      const FullDisk cramped(room);
      Preferences preferences(folder);
      EXPECT_EQ(preferences.getInt("gold"), 5000) << room;
      EXPECT_EQ(preferences.opening(), Preferences::Opening::ReadOnly) << room;
      // A change made while only the copy can be read must go nowhere: later openings still expect
      // 5000.
      preferences.setInt("gold", 0);
      EXPECT_FALSE(preferences.commit() || preferences.save() || preferences.isWritten()) << room;
    }
    EXPECT_THAT(traced.lines("log"),
                ElementsAre(AllOf(HasSubstr("cannot be restored now"), Not(HasSubstr("takes their place")))))
        << room;
    EXPECT_EQ(readFile(goodCopy), copy) << room;
  }
  traced.clear();
  {
    const Preferences preferences(folder);
    EXPECT_EQ(preferences.getInt("gold"), 5000);
    EXPECT_EQ(preferences.opening(), Preferences::Opening::Restored);
  }
  EXPECT_THAT(traced.lines("log"), ElementsAre(HasSubstr("the last good copy takes their place")));
  // The opening before this one did the restoring; this one shows that the value stays afterwards.
  EXPECT_EQ(Preferences(folder).getInt("gold"), 5000);
}

TEST_F(Storage, AGoodCopyThatHoldsNoSaveNeverSaysItTookTheSavesPlace) {
  Preferences(folder).setInt("gold", 5000);
  const auto emptyTable = [](const fs::path& at) {
    // A sound database with the right table but no rows, so it opens without error and still has
    // nothing to restore.
    runSql(at, "CREATE TABLE preferences (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID");
  };
  const struct {
    std::string name;
    std::function<void(const fs::path&)> make;
    std::string logged;
    // Only a copy that is itself damaged is moved aside; a readable one without preferences is
    // not.
    bool isSetAside;
  } cases[] = {
      {"zeroed", [](const fs::path& at) { replaceFile(at, std::string(8192, '\0')); }, "last good copy is damaged too",
       true},
      {"no table", [](const fs::path& at) { replaceFile(at, ""); }, "holds no preferences", false},
      {"empty table", emptyTable, "holds no preferences", false},
  };
  for (const auto& [name, make, logged, isSetAside] : cases) {
    fs::remove(goodCopy);
    make(goodCopy);
    replaceFile(save, "damaged");
    traced.clear();
    {
      const Preferences preferences(folder);
      EXPECT_FALSE(preferences.has("gold")) << name;
      EXPECT_EQ(preferences.opening(), Preferences::Opening::Lost) << name << ": the player is told";
    }
    EXPECT_THAT(traced.lines("log"),
                ElementsAre(AllOf(HasSubstr(logged), HasSubstr("start afresh"), Not(HasSubstr("takes their place")))))
        << name;
    EXPECT_EQ(fs::exists(folder / "preferences.db.good.damaged-1"), isSetAside) << name;
    // Otherwise the file from the zeroed case would still be there when the next cases expect
    // none.
    fs::remove(folder / "preferences.db.good.damaged-1");
  }
}

TEST_F(Storage, AKillDuringARestoreLeavesTheGoodCopyToTryAgain) {
  {
    Preferences preferences(folder);
    preferences.setInt("gold", 5000);
    // 4 MiB make the restore long enough for some of the kills to land inside it.
    preferences.setText("bulk", std::string(4 << 20, 'x'));
  }
  keepCopy();
  for (int round = 0; round < 12; ++round) {
    // The previous round ended with a restored save, so it has to be damaged anew.
    replaceFile(save, std::string(8192, '\0'));
    const pid_t restoring = fork();
    ASSERT_GE(restoring, 0);
    if (restoring == 0) {
      // The constructor alone does the restoring; _exit then ends the child before it could return
      // into the test runner.
      const Preferences preferences(folder);
      _exit(0);
    }
    // Delays from 0 to 22 milliseconds, in steps of 2.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 2000));
    kill(restoring, SIGKILL);
    waitpid(restoring, nullptr, 0);
    ASSERT_EQ(Preferences(folder).getInt("gold"), 5000) << round;
  }
}

TEST_F(Storage, AGoodCopyThatCannotBeKeptIsTriedAgainEveryFewSecondsUntilItHolds) {
  Engine engine({.dataFolder = folder});
  prefs().setInt("gold", 5000);
  engine.frame(0.1f);
  {
    const FullDisk full;
    prefs().keepGoodCopy();
    // About 7 of engine time, enough for several tries to fail, and yet just one line may say that
    // the copy cannot be kept.
    for (int frame = 0; frame < 70; ++frame) engine.frame(0.1f);
  }
  EXPECT_FALSE(fs::exists(goodCopy));
  // About 3.1 of engine time, which has to contain the next try.
  for (int frame = 0; frame < 31; ++frame) engine.frame(0.1f);
  ASSERT_TRUE(fs::exists(goodCopy));
  EXPECT_EQ(goodCopysInt("gold"), 5000);
  EXPECT_THAT(traced.lines("log"), ElementsAre(HasSubstr("cannot be kept"), HasSubstr("is kept again")));
}

TEST_F(Storage, AStoredValueThatDoesNotFitItsTypeGivesWayToTheGoodCopysOrToNone) {
  // Values are pasted in as SQL, so quotes make a text, x'00' a blob and NULL nothing. Several sit
  // just past a limit: 4294967301 is 2^32 + 5 and would pass for 5 if cut to 32 bits, 1e39 exceeds
  // the largest float of about 3.4e38, and 1048577 is 2^20 + 1 bytes.
  const struct {
    std::string key;
    int type; // as the rows store it: 0 a whole number, 1 a real's bits, 2 a text
    std::string value, found;
  } cases[] = {
      {"gold", 0, "4294967301", "holds 4294967301, which is no 32-bit whole number"},
      {"gold", 0, "9223372036854775807", "holds 9223372036854775807, which is no 32-bit whole number"},
      {"gold", 0, "1e30", "holds 1e+30, which is no 32-bit whole number"},
      {"gold", 0, "2.5", "holds 2.5, which is no 32-bit whole number"},
      {"gold", 0, "'5000'", "holds the text \"5000\" where a number is read"},
      {"gold", 0, "x'00'", "holds 1 byte where a number is read"},
      {"gold", 0, "NULL", "holds nothing"},
      {"gold", 7, "5000", "has no known type (7)"},
      {"speed", 1, "1e39", "holds 1e+39, which is no finite 32-bit real number"},
      {"speed", 1, "9e999", "holds inf, which is no finite 32-bit real number"},
      {"speed", 1, "4294967296", "holds 4294967296, which is no finite 32-bit real number"},
      {"speed", 1, "2143289344", "holds the bits of nan, which is no finite 32-bit real number"},
      {"speed", 1, "'fast'", "holds the text \"fast\" where a number is read"},
      {"name", 2, "NULL", "holds nothing"},
      {"name", 2, "printf('%.*c', 1048577, 'x')", "holds 1048577 bytes, more than a value may hold"},
  };
  const std::map<std::string, Preferences::Value> good = {{"gold", 5000}, {"speed", 0.75f}, {"name", "Ann"}};
  for (const bool isInTheCopy : {true, false}) {
    for (const auto& [key, type, value, found] : cases) {
      const std::string name = fmt::format("{} {}{}", key, value, isInTheCopy ? "" : " without a copy");
      fs::remove_all(folder);
      fs::create_directory(folder);
      {
        Preferences preferences(folder);
        for (const auto& [goodKey, goodValue] : good) preferences.set(goodKey, goodValue);
      }
      // The cast to void gives both branches the same type, which the conditional operator needs.
      isInTheCopy ? keepCopy() : void(fs::remove(goodCopy));
      // Changed only after the copy was made, so the copy still holds the good value.
      runSql(save, fmt::format("UPDATE preferences SET type = {}, value = {} WHERE key = '{}'", type, value, key));
      const std::optional<Preferences::Value> expected = isInTheCopy ? std::optional(good.at(key)) : std::nullopt;
      // The first opening logs the trouble and mends the row, or drops it when there is no copy.
      // The second has to find the same result without a word.
      for (const bool isFirst : {true, false}) {
        traced.clear();
        EXPECT_EQ(Preferences(folder).find(key), expected) << name;
        if (!isFirst) {
          EXPECT_THAT(traced.lines("log"), ElementsAre()) << name << ": mended on the disk";
        } else {
          const std::string instead = isInTheCopy ? "the last good copy's value is used" : "it counts as absent";
          EXPECT_THAT(traced.lines("log"),
                      ElementsAre(HasSubstr(fmt::format("The preference {} {}; {}", key, found, instead))))
              << name;
        }
      }
    }
  }
}

TEST_F(Storage, AValueTooLongToBeOursIsDroppedAndTheRoomThatItTookIsGivenBack) {
  {
    Preferences preferences(folder);
    preferences.setInt("gold", 5000);
    preferences.setText("steps", "1,2,3");
  }
  // As an earlier version kept a remote value of any length, in the save and in its copy.
  runSql(save, "UPDATE preferences SET value = printf('%.*c', 32 << 20, 'x') WHERE key = 'steps'");
  // copy_file throws if the target exists, so this also relies on no good copy having been kept so
  // far.
  fs::copy_file(save, goodCopy);
  traced.clear();
  {
    const Preferences preferences(folder);
    EXPECT_EQ(preferences.getInt("gold"), 5000);
    // The copy holds the same overlong value, so it cannot help, and the key counts as absent.
    EXPECT_FALSE(preferences.has("steps"));
  }
  EXPECT_THAT(traced.lines("log"), ElementsAre(HasSubstr("The preference steps holds 33554432 bytes")));
  const auto sizeOf = [](const fs::path& file) { return fs::exists(file) ? fs::file_size(file) : 0; };
  // Deleting a row leaves SQLite's file at its size, with the freed pages kept for later use, so
  // staying under 1 MiB takes more than dropping the value. The log is counted too, or the bytes
  // could merely have moved there.
  EXPECT_LT(sizeOf(save) + sizeOf(folder / "preferences.db-wal"), 1u << 20);
  EXPECT_LT(sizeOf(goodCopy), 1u << 20);
  EXPECT_EQ(Preferences(folder).getInt("gold"), 5000);
}

TEST_F(Storage, ASaveWhoseTableHasAnotherShapeGivesWayToItsLastGoodCopy) {
  Preferences(folder).setInt("gold", 5000);
  keepCopy();
  // The old table has to go first, or CREATE TABLE would fail on the existing name.
  fs::remove(save);
  // Two rows for gold can stand side by side here, 7 and 9, and nothing tells which one counts.
  // The whole save has to give way, not a single value.
  runSql(save,
         "CREATE TABLE preferences (key TEXT, type INTEGER, value);"
         "INSERT INTO preferences VALUES ('gold', 0, 7), ('gold', 0, 9)"); // no key on the name
  traced.clear();
  {
    const Preferences preferences(folder);
    EXPECT_EQ(preferences.getInt("gold"), 5000);
    EXPECT_EQ(preferences.opening(), Preferences::Opening::Restored);
  }
  EXPECT_THAT(traced.lines("log"), ElementsAre(AllOf(HasSubstr("CREATE TABLE preferences (key TEXT, type INTEGER"),
                                                     HasSubstr("the last good copy takes their place"))));
  EXPECT_TRUE(fs::exists(folder / "preferences.db.damaged-1"));
}

TEST_F(Storage, AGoodCopyAskedForBeforeTheSaveIsOnTheDiskIsMadeOnceItIs) {
  const std::pair<std::string, std::function<void(Engine&)>> asks[] = {
      {"after a purchase", [](Engine&) { prefs().keepGoodCopy(); }},
      {"at a pause", [](Engine& engine) { engine.setPaused(true), engine.setPaused(false); }},
  };
  for (const auto& [name, ask] : asks) {
    // The previous round's engine was destroyed at the end of that round, so nothing holds the
    // folder while it is emptied.
    fs::remove_all(folder);
    fs::create_directory(folder);
    Engine engine({.dataFolder = folder});
    {
      // The save cannot be written either, so the gold exists only in memory when the copy is
      // asked for.
      const FullDisk full;
      prefs().setInt("gold", 5000);
      engine.frame(0.1f);
      ask(engine);
    }
    EXPECT_FALSE(fs::exists(goodCopy)) << name;
    // Within about 3.1 of engine time the save must reach the disk first and the copy after it.
    for (int frame = 0; frame < 31; ++frame) engine.frame(0.1f);
    ASSERT_TRUE(fs::exists(goodCopy)) << name;
    EXPECT_EQ(goodCopysInt("gold"), 5000) << name;
  }
}

TEST_F(Storage, NoFolderInThePlaceOfTheGoodCopyOrOfACopyOnItsWayStopsTheCopy) {
  for (const std::string name : {"preferences.db.good", "preferences.db.good.new", "preferences.db.new"}) {
    fs::remove_all(folder);
    fs::create_directory(folder);
    Preferences(folder).setInt("gold", 5000);
    keepCopy();
    // This name lies in the way of a restore, so only that case needs a damaged save; the other
    // two are met when a clean opening keeps its copy.
    const bool isRestore = name == "preferences.db.new";
    if (isRestore) replaceFile(save, std::string(8192, '\0'));
    fs::remove(folder / name);
    // replaceFile creates the missing parent, which leaves a folder that is not empty under this
    // name. A plain remove or a rename of a file over it would fail.
    replaceFile(folder / name / "inside", "");
    traced.clear();
    {
      const Preferences preferences(folder);
      EXPECT_EQ(preferences.getInt("gold"), 5000) << name;
      EXPECT_EQ(preferences.opening(), isRestore ? Preferences::Opening::Restored : Preferences::Opening::Usual)
          << name;
    }
    EXPECT_THAT(traced.lines("log"), Contains(HasSubstr(name + " is no regular file"))) << name;
    EXPECT_THAT(traced.lines("log"), Not(Contains(HasSubstr("cannot")))) << name;
    EXPECT_TRUE(fs::is_directory(folder / (name + ".damaged-1"))) << name;
    EXPECT_EQ(goodCopysInt("gold"), 5000) << name;
  }
}

TEST_F(Storage, AGoodCopyTakenDuringARunKeepsWhatWasSavedUntilThen) {
  Preferences(folder).setInt("gold", 5000);
  {
    Preferences preferences(folder); // a clean opening, which keeps the copy
    preferences.setInt("gold", 10000);
    preferences.keepGoodCopy(); // not on the disk yet
    preferences.save();
    {
      const FullDisk full;
      preferences.keepGoodCopy();
      // A second failure in a row must add no line to the log.
      preferences.keepGoodCopy();
    }
    EXPECT_THAT(traced.lines("log"), ElementsAre(HasSubstr("cannot be kept")));
    preferences.keepGoodCopy();
    preferences.setInt("gold", 20000); // not on the disk, so not in the copy
    preferences.keepGoodCopy();
  }
  // The copy is now the only source. Reading 5000 would mean that the copies taken during the run
  // had no effect, and 20000 that an unsaved value got into one.
  replaceFile(folder / "preferences.db", std::string(8192, '\0'));
  EXPECT_EQ(Preferences(folder).getInt("gold"), 10000);
}

TEST_F(Storage, NoRegularFileInThePlaceOfTheSaveIsFollowedOrWaitedOn) {
  Preferences(folder).setInt("gold", 5000);
  Preferences(folder).getInt("gold"); // a clean opening, which keeps the copy
  const fs::path save = folder / "preferences.db";
  // Opening a pipe to read can wait for a writer that never comes, and /dev/zero has no end, so
  // the kind of file has to be found out before it is opened or read.
  const std::pair<std::string, std::function<void(const fs::path&)>> cases[] = {
      {"pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
      {"device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
      {"folder", [](const fs::path& at) { fs::create_directory(at); }},
      {"nowhere", [&](const fs::path& at) { fs::create_symlink(folder / "gone", at); }},
  };
  int setAside = 0;
  for (const auto& [name, make] : cases) {
    fs::remove(save);
    make(save);
    traced.clear();
    {
      const Preferences preferences(folder);
      EXPECT_EQ(preferences.getInt("gold"), 5000) << name;
      EXPECT_EQ(preferences.opening(), Preferences::Opening::Restored) << name;
    }
    EXPECT_THAT(traced.lines("log"), ElementsAre(HasSubstr("is no regular file"), HasSubstr("good copy"))) << name;
    // symlink_status looks at the link itself and not at its target, so a link that was set aside
    // is seen as a link.
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(save.string() + ".damaged-" + std::to_string(++setAside))));
  }
  // A pipe, a folder or a link in the place of the write-ahead log, or of the rollback journal that SQLite looks for
  // before it reads a save, alone leaves the save as it is.
  Preferences(folder).setInt("gold", 6000);
  // The link points at an existing regular file, so it is the link itself that is refused and not
  // a missing target.
  const std::pair<std::string, std::function<void(const fs::path&)>> logs[] = {
      {"pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
      {"folder", [](const fs::path& at) { fs::create_directory(at); }},
      {"link", [&](const fs::path& at) { replaceFile(folder / "elsewhere", ""), fs::create_symlink("elsewhere", at); }},
  };
  for (const std::string log : {"-wal", "-journal"}) {
    for (const auto& [name, make] : logs) {
      // The makers need the name to be free, so the next case also shows that the opening moved
      // the previous obstacle away.
      make(save.string() + log);
      traced.clear();
      EXPECT_EQ(Preferences(folder).getInt("gold"), 6000) << log << " " << name;
      EXPECT_THAT(traced.lines("log"), ElementsAre(HasSubstr(log + " is "))) << log << " " << name;
      EXPECT_EQ(Preferences(folder).getInt("gold"), 6000) << log << " " << name << ", again";
    }
  }
}

TEST_F(Storage, AReplacedFileHasItsNewNameOnTheDiskOnceTheCallReturns) {
  replaceFile(folder / "sub/file", "old");
  replaceFile(folder / "sub/file", "new");
  // Taken only after both replacements, because the fsync above locks the same mutex and would
  // block inside them.
  const std::scoped_lock locked(folderSyncs().lock);
  // One sync for each replacement, with "file" as the only name in the folder both times: the
  // rename came before the sync, and no temporary name was left over.
  EXPECT_THAT(folderSyncs().seen, Contains(Pair(fs::canonical(folder / "sub"), ElementsAre("file"))).Times(2));
}

TEST_F(Storage, OneCopyOfTheGameHoldsAFolderAtATime) {
  {
    // The second opening below happens in the same process, so a lock that belongs to the process
    // as a whole would not stop it.
    const DataFolder first(folder / "data");
    EXPECT_THROW(DataFolder(folder / "data"), DataFolderInUse);
  }
  // The lock has to go with the object that held it, at the end of the scope above.
  EXPECT_NO_THROW(DataFolder(folder / "data"));
}

TEST_F(Storage, AFolderThatCannotBeWrittenIsOnlyReadAndNotLocked) {
  const ReadOnlyFolder readOnly(folder);
  if (!readOnly.holds()) GTEST_SKIP() << "no folder can be made read-only here";
  // The braces matter: with parentheses, the statement would declare a new variable called folder
  // instead of opening this one.
  EXPECT_NO_THROW(DataFolder{folder});
  EXPECT_THAT(traced.lines("log"), ElementsAre(HasSubstr("cannot be locked")));
}

} // namespace
} // namespace brixo
