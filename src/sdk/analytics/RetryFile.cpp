/*
 * Holds the unsent records in a queue and mirrors them in a text file, one record a line. The
 * constructor loads the file, `saveLog` appends at the end, and a resend calls `tryHead` and,
 * after success, `removeLogwhenLogOkOrOvertime`. `bytes_` must follow each change of the queue,
 * since the size limit rests on it. When a write fails, `needsRewrite_` makes the next save write
 * the whole list.
 */
#include "sdk/analytics/RetryFile.h"

#include <fcntl.h>

#include "base/CivilTime.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/OpenFile.h"
#include "sdk/core/LoggedFailure.h"

namespace brixo::Myapi {
namespace {

bool isGivenUp(const ObjectLog& record, int64_t nowMillis) {
  // Both conditions must hold: a record with ten tries in one day stays, and so does a week-old
  // one with three tries.
  return record.tryCount >= 4 && saturatingSubtract(nowMillis, record.logId) > 3 * millisPerDay;
}

/// Its line in the file, with the line's end.
size_t lineSize(const ObjectLog& record) { return record.toString().size() + 1; }

} // namespace

std::string ObjectLog::toString() const {
  const std::string line = fmt::format("{0};s;{1};s;{2};s;{3}", logId, tryCount, url, jsonData);
  // A raw line break inside the data would split the record in two when `readLog` cuts the file
  // into lines.
  return text::replaceAll(text::replaceAll(line, "\n", "\\n"), "\r", "\\r");
}

std::optional<ObjectLog> ObjectLog::fromData(std::string_view sdata) {
  if (sdata.ends_with('\r')) sdata.remove_suffix(1);
  // The limit of four parts leaves any further ";s;" inside the JSON text, which comes last for
  // that reason.
  const auto parts = text::split(sdata, ";s;", 4);
  if (parts.size() != 4) return std::nullopt;
  const auto logId = text::toLong(parts[0]);
  const auto tryCount = text::toInt(parts[1]);
  if (!logId || !tryCount) return std::nullopt;
  return ObjectLog{.logId = *logId, .url = parts[2], .jsonData = parts[3], .tryCount = *tryCount};
}

RetryFile::RetryFile(std::filesystem::path path, int64_t nowMillis) : path_(std::move(path)) {
  logFailureOf([&] { readLog(nowMillis); });
}

void RetryFile::readLog(int64_t nowMillis) {
  const auto file = readFile(path_, RetryFile::largestFile);
  const std::string content = file.value_or("");
  // A file that was refused is replaced by the next write, instead of growing.
  needsRewrite_ = (!file && std::filesystem::exists(path_)) || (!content.empty() && !content.ends_with('\n'));
  for (const std::string& line : text::split(content, "\n")) {
    const auto record = ObjectLog::fromData(line);
    // Skipped lines are not counted in `bytes_` and stay in the file until the next whole write.
    if (!record || isGivenUp(*record, nowMillis)) continue;
    bytes_ += lineSize(*record);
    listQueueLog.push_back(*record);
  }
  if (dropOldest()) needsRewrite_ = true;
}

void RetryFile::saveLog(ObjectLog record) {
  const std::string line = listQueueLog.emplace_back(std::move(record)).toString() + '\n';
  bytes_ += line.size();
  // Appending is enough while the file matches the queue. After a drop, or when the file ends
  // inside a line, an appended line would leave it wrong.
  if (dropOldest() || needsRewrite_) return saveListLog();
  needsRewrite_ = !logFailureOf([&] { OpenFile(path_, O_WRONLY | O_CREAT | O_APPEND).writeAndSync(line); });
}

bool RetryFile::dropOldest() {
  size_t dropped = 0;
  // The 1001st record pushes out the first. A single record larger than the byte limit is dropped
  // itself, which leaves the queue empty.
  for (; !listQueueLog.empty() && (listQueueLog.size() > mostRecords || bytes_ > mostBytes); ++dropped) {
    bytes_ -= lineSize(listQueueLog.front());
    listQueueLog.pop_front();
  }
  if (dropped > 0 && !std::exchange(hasToldOfDrops_, true)) {
    logLine(
        "corvelkit: log.dat keeps at most {} records and {} bytes; the oldest {} are dropped, and later drops "
        "in this run are not logged",
        mostRecords, mostBytes, dropped);
  }
  return dropped > 0;
}

const ObjectLog& RetryFile::tryHead() {
  // The queue must not be empty. The size is taken off and added again because the count is part
  // of the line: going from 9 to 10 adds a byte.
  ObjectLog& head = listQueueLog.front();
  bytes_ -= lineSize(head);
  head.tryCount = saturatingAdd(head.tryCount, 1);
  bytes_ += lineSize(head);
  saveListLog();
  return head;
}

void RetryFile::removeLogwhenLogOkOrOvertime() {
  bytes_ -= lineSize(listQueueLog.front());
  listQueueLog.pop_front();
  saveListLog();
}

void RetryFile::saveListLog() {
  std::string content;
  for (const ObjectLog& record : listQueueLog) content += record.toString() + '\n';
  needsRewrite_ = !logFailureOf([&] { replaceFile(path_, content); });
}

} // namespace brixo::Myapi
