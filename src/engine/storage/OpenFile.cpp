/*
 * Ties a descriptor to the object's life: the constructor opens it or throws, and the destructor
 * closes it. Reads, writes and syncs that fail go through `fail`, which turns errno into an
 * exception.
 */
#include "engine/storage/OpenFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace brixo {

OpenFile::OpenFile(std::filesystem::path path, int flags)
    : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, 0666)) {
  if (descriptor_ < 0) fail();
}

OpenFile::~OpenFile() { close(descriptor_); }

std::string OpenFile::readAll() {
  std::string bytes;
  char block[16384];
  // Zero, the end of the file, ends the loop; -1 counts as true and so reaches the check.
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor_, block, sizeof block))) {
    if (count < 0) fail();
    bytes.append(block, count);
  }
  return bytes;
}

bool OpenFile::isRegular() const {
  struct stat status {};
  if (fstat(descriptor_, &status) != 0) fail();
  return S_ISREG(status.st_mode);
}

int64_t OpenFile::size() const {
  struct stat status {};
  if (fstat(descriptor_, &status) != 0) fail();
  return status.st_size;
}

void OpenFile::writeAndSync(std::string_view bytes) {
  // One write may take only part: 4 of 10 bytes leaves 6 for the next turn.
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor_, bytes.data(), bytes.size()));
    if (count < 0) fail();
    bytes.remove_prefix(count);
  }
  if (fdatasync(descriptor_) != 0) fail();
}

void OpenFile::sync() {
  if (fsync(descriptor_) != 0) fail();
}

bool OpenFile::tryLock() {
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno != EWOULDBLOCK) fail();
  return false;
}

void OpenFile::fail() const {
  // Copied first, as building the string below may change errno.
  const int code = errno;
  throw std::system_error(code, std::generic_category(), path_.string());
}

} // namespace brixo
