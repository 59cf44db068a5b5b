#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brixo {

enum class TypeData { Text, Image, Raw };

/// The folder of downloaded files and remembered replies. Nothing in it ever expires.
struct DownloadCache {
  static std::filesystem::path pathCache();
  /// Creates the folder when it is missing; a failure is logged.
  static void checkDirecCache();
  /// The name of an address's file: its Base64 form, and its own short extension or the one of its kind.
  static std::string url2nameData(std::string_view url, TypeData typeData);
  static std::filesystem::path pathOf(std::string_view url, TypeData typeData) {
    return pathCache() / url2nameData(url, typeData);
  }
};

} // namespace brixo
