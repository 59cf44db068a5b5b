/*
 * Fetches pictures over HTTP and keeps them as PNG files, in a cache for downloads and in the data
 * folder for pictures saved by name. `loadImageTexture` goes through the queue, where a cached
 * file takes the place of the download; a picture that was downloaded is answered first and cached
 * afterwards. The routine form of `LoadSprite` downloads outside the queue and stores nothing. A
 * system error while reading gives the empty picture, and a failed write gives a log line.
 */
#include "sdk/core/ImageLoader.h"

#include <optional>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/content/Register.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "platform/Settings.h"
#include "sdk/core/FileHandler.h"

namespace brixo {
namespace {

/// None for a name that is empty or leads out of the data folder: such names can come from a server.
std::optional<std::filesystem::path> savedPicturePath(const std::string& name) {
  const std::filesystem::path file = std::filesystem::path(name + ".png").lexically_normal();
  // The path is already normalised here, so `a/../../b` has become `../b.png` and is refused,
  // while `a/../b` is plainly `b.png`. An absolute path must go too, because joining it to the
  // data folder would drop that folder.
  if (name.empty() || name.find('\0') != name.npos || file.is_absolute() || *file.begin() == "..") return std::nullopt;
  return dataPath() / file;
}

Picture readPicture(const std::filesystem::path& path) {
  try {
    const auto bytes = readFile(path);
    return bytes ? Picture::decode(*bytes) : Picture();
  } catch (const std::system_error&) {
    return {};
  }
}

/// Makes no folder. A full disk fails every picture alike, so `failure` has it logged once.
void writePicture(const Picture& picture, const std::filesystem::path& path, std::string_view errorLine,
                  RepeatedFailure& failure) {
  try {
    // Thrown inside the block so that a missing folder is logged like a failed write.
    if (!std::filesystem::is_directory(path.parent_path())) throw std::runtime_error("the folder is missing");
    replaceFile(path, picture.encodePng());
    failure.succeeded();
  } catch (const std::exception& error) {
    if (failure.isNews()) logLine("{}{}", errorLine, error.what());
  }
}

RepeatedFailure saving, caching;

Picture pictureIn(const HttpResponse& response) { return response.ok() ? Picture::decode(response.body) : Picture(); }

bool isWebAddress(std::string_view path) {
  const std::string lowered = text::lower(path);
  return text::contains(lowered, "http://") || text::contains(lowered, "https://") || text::contains(lowered, "www");
}

} // namespace

REGISTER_COMPONENT(ImageLoader);

void ImageLoader::loadImageTexture(const std::string& url, int, int, onLoadImageTexture cb) {
  Instance().coDownloadImage(url, cb);
}

void ImageLoader::coDownloadImage(const std::string& imageUrl, const onLoadImageTexture& cb) {
  const std::string name = url2nameData(imageUrl, TypeData::Image);
  // Looks in the cache, and on a hit arranges the answer itself and returns false.
  const auto needsDownload = [this, name, cb] {
    if (!FileHandler::isExist(DownloadCache::pathCache() / name)) return true;
    loadTexttureFromCache(name, 0, 0, cb);
    return false;
  };
  const auto answer = [this, name, cb](const HttpResponse& response) {
    const Picture picture = pictureIn(response);
    if (picture && cb) cb(picture);
    saveTextturetocache(picture, name);
  };
  queue_.add({imageUrl, needsDownload, answer});
}

void ImageLoader::loadImageFB(const std::string& fbId, onLoadImageTexture s, int w, int h) {
  const std::string host = setting("servers.socialGraph");
  // The size has to go into the address, since `loadImageTexture` ignores its width and height.
  loadImageTexture(fmt::format("{}/{}/picture?width={}&height={}", host, text::percentEncode(fbId), w, h), w, h,
                   std::move(s));
}

void ImageLoader::LoadSprite(const std::string& name, int, int, const onLoadImageTexture& action) {
  const auto path = savedPicturePath(name);
  if (path && FileHandler::isExist(*path) && action) action(readPicture(*path));
}

// The arguments are taken by value, because the routine goes on over later frames, when the
// caller's own may be gone.
Routine ImageLoader::LoadSprite(std::string path, std::string name, int width, int height, onLoadImageTexture action) {
  if (!name.empty()) co_return LoadSprite(name, width, height, action);
  if (!isWebAddress(path)) co_return;
  // A path with only `www` in it passes the check above, so it gets its scheme here.
  const Http::Pending reply = http().start(HttpRequest::get(text::contains(path, "://") ? path : "https://" + path));
  while (!*reply) co_await nextFrame();
  if (const Picture picture = pictureIn(**reply); picture && action) action(picture);
}

void ImageLoader::SaveTexture(const Picture& texture, const std::string& name) {
  const auto path = savedPicturePath(name);
  if (texture && path) writePicture(texture, *path, "corvelkit: ImageLoader-SaveTexture err=", saving);
}

void ImageLoader::saveTextturetocache(const Picture& texture, const std::string& name) {
  if (!texture) return;
  // Has to come before the write, which fails when the folder is missing.
  DownloadCache::checkDirecCache();
  writePicture(texture, DownloadCache::pathCache() / name, "corvelkit: ImageLoader-saveTextturetocache err=", caching);
}

void ImageLoader::loadTexttureFromCache(const std::string& name, int, int, onLoadImageTexture cbLoad) {
  if (cbLoad) after(0, [name, cbLoad] { cbLoad(readPicture(DownloadCache::pathCache() / name)); });
}

} // namespace brixo
