#include "sdk/core/DownloadCache.h"

#include "base/Digest.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/DataFolder.h"

namespace brixo {
namespace {

constexpr size_t longestFileName = 255;

/// A final dot with two to four characters behind it; otherwise "".
std::string_view shortExtension(std::string_view url) {
  const size_t dot = url.rfind('.');
  if (dot == url.npos) return "";
  const size_t characters = text::length(url.substr(dot + 1));
  return characters >= 2 && characters <= 4 ? url.substr(dot) : "";
}

std::string_view usualExtension(TypeData typeData) {
  switch (typeData) {
    case TypeData::Text: return ".txt";
    case TypeData::Image: return ".jpg";
    default: return ".dat";
  }
}

std::string withoutSlashes(std::string_view name) { return text::replaceAll(name, "/", "_"); }

} // namespace

std::filesystem::path DownloadCache::pathCache() { return dataPath() / "caches"; }

void DownloadCache::checkDirecCache() {
  static RepeatedFailure creating;
  std::error_code failure;
  std::filesystem::create_directories(pathCache(), failure);
  if (!failure) return creating.succeeded();
  if (creating.isNews()) logLine("corvelkit: ex={}", failure.message());
}

std::string DownloadCache::url2nameData(std::string_view url, TypeData typeData) {
  const std::string_view ownExtension = shortExtension(url);
  const std::string_view base = url.substr(0, url.size() - ownExtension.size());
  const std::string extension = withoutSlashes(ownExtension.empty() ? usualExtension(typeData) : ownExtension);
  const std::string name = withoutSlashes(toBase64(base)) + extension;
  return name.size() <= longestFileName ? name : sha256Hex(base) + extension;
}

} // namespace brixo
