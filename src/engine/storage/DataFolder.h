#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "base/Service.h"
#include "engine/storage/OpenFile.h"

namespace brixo {

struct DataFolderInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The folder of everything that the game keeps between runs, held by one running copy at a time.
class DataFolder {
public:
  /// Creates the folder when it is missing. Throws DataFolderInUse while another copy of the game holds it.
  explicit DataFolder(const std::filesystem::path& path);

  /// `$XDG_DATA_HOME/brixo`, or `~/.local/share/brixo`.
  static std::filesystem::path usualPath();

  /// Absolute.
  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
  /// None for a folder that cannot be written.
  std::optional<OpenFile> lock_;
  Provided<DataFolder> provided_{*this};
};

/// The running game's data folder: `dataPath() / "log.dat"`.
const std::filesystem::path& dataPath();

} // namespace brixo
