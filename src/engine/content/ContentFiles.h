#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Service.h"

namespace brixo {

/// Content that is missing or wrong. The text names the file, and the field if there is one.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The files that ship with the game, by their paths below content/ ("art/Kit/Coin.svg"). Any thread may read.
class ContentFiles {
public:
  /// A file in an earlier folder hides one of the same path in a later folder.
  explicit ContentFiles(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

  /// None when there is no such file. No path leads out of the folders.
  std::optional<std::filesystem::path> locate(std::string_view path) const;
  bool exists(std::string_view path) const { return locate(path).has_value(); }
  /// The file's bytes; throws ContentError when it is missing.
  std::string read(std::string_view path) const;
  /// The paths of all files in and below a folder, sorted.
  std::vector<std::string> list(std::string_view folder) const;

private:
  Provided<ContentFiles> provided_{*this};
  std::vector<std::filesystem::path> folders_;
};

inline ContentFiles& contentFiles() { return service<ContentFiles>(); }

} // namespace brixo
