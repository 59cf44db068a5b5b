#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brixo::Myapi {

/// A record that waits for another try.
struct ObjectLog {
  /// The device's clock in milliseconds when it was queued.
  int64_t logId = 0;
  std::string url;
  std::string jsonData;
  int tryCount = 0;

  /// One line, without its end.
  std::string toString() const;
  static std::optional<ObjectLog> fromData(std::string_view sdata);
};

/// The event log's waiting records, oldest first, and the file that keeps them between runs. A failure of the file is
/// logged, and the records stay in memory.
class RetryFile {
public:
  /// Past either, the oldest records are dropped: a log server that is down for months must not fill the disk.
  static constexpr size_t mostRecords = 1000;
  static constexpr size_t mostBytes = 2 << 20;
  /// A larger file was written by no version that keeps the limits, so it is taken for no list at all, which
  /// reading would hold in memory several times over.
  static constexpr size_t largestFile = 4 * mostBytes;

  /// Reads the file, without the records that have failed too often and for too long.
  RetryFile(std::filesystem::path path, int64_t nowMillis);

  bool isEmpty() const { return listQueueLog.empty(); }
  void saveLog(ObjectLog record);
  /// Counts a try of the oldest record, and answers that record.
  const ObjectLog& tryHead();
  /// Takes the oldest record out, once the server has taken it.
  void removeLogwhenLogOkOrOvertime();

private:
  void readLog(int64_t nowMillis);
  void saveListLog();
  /// Drops the oldest records past the limits, and says whether it dropped any.
  bool dropOldest();

  std::filesystem::path path_;
  std::deque<ObjectLog> listQueueLog;
  /// The size of their lines in the file.
  size_t bytes_ = 0;
  /// The file lacks a record or ends inside a line, so the next write must be a whole one.
  bool needsRewrite_ = false;
  bool hasToldOfDrops_ = false;
};

} // namespace brixo::Myapi
