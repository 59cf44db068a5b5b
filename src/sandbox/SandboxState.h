#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/Records.h"

namespace brixo {

/// What the outside world remembers between runs: one file for each name, in the data folder's "sandbox".
class SandboxState {
public:
  explicit SandboxState(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// None when nothing is stored under the name. A record that cannot be read is set aside and logged.
  template <class Record>
  std::optional<Record> load(std::string_view name) const {
    const auto stored = loadText(name);
    try {
      if (stored) return parseRecord<Record>(*stored);
    } catch (const JsonError& error) {
      setAside(name, error.what());
    }
    return std::nullopt;
  }
  /// On the disk when it returns true. A failure is logged once, until a store of the name succeeds again.
  bool store(std::string_view name, const auto& record) const { return storeText(name, writeRecord(record)); }
  bool has(std::string_view name) const;
  /// True when there was something to remove.
  bool remove(std::string_view name) const;
  const std::filesystem::path& folder() const { return folder_; }

private:
  std::filesystem::path pathOf(std::string_view name) const;
  std::optional<std::string> loadText(std::string_view name) const;
  bool storeText(std::string_view name, std::string_view text) const;
  void setAside(std::string_view name, std::string_view reason) const;

  std::filesystem::path folder_;
  mutable std::mutex lock_;
  /// The names whose last store failed.
  mutable std::set<std::string, std::less<>> failing_;
};

} // namespace brixo
