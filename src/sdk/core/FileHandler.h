#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brixo {

/// Whole files. A failure throws std::system_error.
struct FileHandler {
  static void writeBytes(const std::filesystem::path& path, std::string_view data);
  static std::string readBytes(const std::filesystem::path& path);
  static bool isExist(const std::filesystem::path& path);
  static void deleteFile(const std::filesystem::path& path) { std::filesystem::remove(path); }
};

} // namespace brixo
