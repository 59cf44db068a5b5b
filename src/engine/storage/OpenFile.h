#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace brixo {

/// An open file descriptor. Every failure throws a std::system_error that names the file.
class OpenFile {
public:
  /// `flags` are those of open(2).
  OpenFile(std::filesystem::path path, int flags);
  OpenFile(const OpenFile&) = delete;
  ~OpenFile();

  std::string readAll();
  /// A plain file, not a folder, a pipe or a device.
  bool isRegular() const;
  /// In bytes, as the file system has it now.
  int64_t size() const;
  /// Returns once the bytes are on the disk.
  void writeAndSync(std::string_view bytes);
  /// Returns once everything written to it, or for a folder the names that it holds, is on the disk.
  void sync();
  /// False when someone else holds the lock. It ends when the file is closed or the process dies.
  bool tryLock();

private:
  [[noreturn]] void fail() const;

  std::filesystem::path path_;
  int descriptor_;
};

} // namespace brixo
