/*
 * Keeps each record in a JSON file of its own. Reading and writing report failure through their
 * results, so a disk that refuses does not stop the sandbox. The mutex guards only failing_, the
 * memory of which names have already been reported.
 */
#include "sandbox/SandboxState.h"

#include "base/Log.h"
#include "engine/storage/Files.h"

namespace brixo {

std::filesystem::path SandboxState::pathOf(std::string_view name) const {
  return folder_ / (std::string(name) + ".json");
}

std::optional<std::string> SandboxState::loadText(std::string_view name) const { return readFile(pathOf(name)); }

bool SandboxState::storeText(std::string_view name, std::string_view text) const {
  try {
    replaceFile(pathOf(name), text);
    const std::scoped_lock locked(lock_);
    // A success forgets the earlier failure, so that the next one is logged again.
    if (const auto failed = failing_.find(name); failed != failing_.end()) failing_.erase(failed);
    return true;
  } catch (const std::system_error& error) {
    std::unique_lock locked(lock_);
    // Only the first failure in a row inserts the name, and only that one is logged.
    const bool isNews = failing_.emplace(name).second;
    locked.unlock();
    // A full disk refuses every attempt alike.
    if (isNews) logLine("The sandbox cannot keep its {}: {}", name, error.what());
    return false;
  }
}

bool SandboxState::has(std::string_view name) const {
  std::error_code ignored;
  // With the error code, a path that cannot be examined counts as absent instead of throwing.
  return std::filesystem::exists(pathOf(name), ignored);
}

bool SandboxState::remove(std::string_view name) const {
  std::error_code ignored;
  const bool removed = std::filesystem::remove(pathOf(name), ignored);
  // Removing a folder that still has files fails, and that error is ignored on purpose.
  std::filesystem::remove(folder_, ignored); // when it holds nothing more
  return removed;
}

void SandboxState::setAside(std::string_view name, std::string_view reason) const {
  logLine("The sandbox's {} is damaged and starts afresh: {}", name, reason);
  std::error_code ignored;
  // `device-id.json` becomes `device-id.damaged`: the next load finds nothing, while the content
  // stays for inspection.
  std::filesystem::rename(pathOf(name), pathOf(name).replace_extension(".damaged"), ignored);
}

} // namespace brixo
