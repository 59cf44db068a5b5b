/*
 * Finds, reads and lists files across an ordered set of folders. Reading goes through locate, so
 * the same search order and path limits hold for both.
 */
#include "engine/content/ContentFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace brixo {

namespace fs = std::filesystem;

std::optional<fs::path> ContentFiles::locate(std::string_view path) const {
  const fs::path relative(path);
  // Joining an absolute path to a folder would discard the folder. Any ".." is refused, even in
  // "a/../b", which would stay inside.
  if (relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0) return std::nullopt;
  for (const fs::path& folder : folders_) {
    std::error_code unreadable;
    if (fs::is_regular_file(folder / relative, unreadable)) return folder / relative;
  }
  return std::nullopt;
}

std::string ContentFiles::read(std::string_view path) const {
  // A file that was not located becomes an empty path, which fails to open, so one test covers
  // both cases.
  std::ifstream file(locate(path).value_or(fs::path()), std::ios::binary);
  if (!file) throw ContentError(fmt::format("{} is missing", path));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> ContentFiles::list(std::string_view folder) const {
  // The set sorts the paths and merges a file that exists in several folders.
  std::set<std::string> paths;
  for (const fs::path& root : folders_) {
    std::error_code missing;
    // With an error code, a folder that is absent from one root gives an empty range instead of
    // throwing.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
      // Paths are relative to the root, not to `folder`, and use forward slashes, so they can be
      // passed to `read`.
      if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
    }
  }
  return {paths.begin(), paths.end()};
}

} // namespace brixo
