#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brixo {

/// The whole file; none when there is no such file. Any other failure throws std::system_error.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes through a temporary name, so that a kill or a power cut at any instant leaves the old file or the new one.
/// Creates the folders on the way. A failure throws std::system_error and leaves the old file, unless it came once
/// the new one had its name.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace brixo
