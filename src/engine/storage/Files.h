#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brixo {

/// More than any file that the game keeps or downloads can sensibly hold.
constexpr size_t largestFile = 64 << 20;

/// The whole file; none when there is no such file. A pipe, a device or a folder in its place, or a file of more than
/// `largest` bytes, counts as missing, with a line of the log: it must neither stop the game nor fill its memory.
/// Any other failure throws std::system_error.
std::optional<std::string> readFile(const std::filesystem::path& path, size_t largest = largestFile);

/// Something other than a regular file is at `path`, directly or through a link: a pipe, a device, a folder, or a link
/// that leads nowhere. Never opens it, so never waits on a pipe.
bool isIrregularFile(const std::filesystem::path& path);

/// Writes through a temporary name, so that a kill or a power cut at any instant leaves the old file or the new one.
/// Creates the folders on the way. A failure throws std::system_error and leaves the old file, unless it came once
/// the new one had its name.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace brixo
