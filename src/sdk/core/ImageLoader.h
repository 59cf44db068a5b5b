#pragma once

#include <functional>
#include <string>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "sdk/core/DownloadCache.h"
#include "sdk/core/DownloadQueue.h"
#include "sdk/core/SharedInstance.h"

namespace brixo {

using onLoadImageTexture = std::function<void(Picture)>;

/// Downloads pictures one at a time, and keeps a copy of each in the cache. No picture is resized.
class ImageLoader : public Component, public SharedInstance<ImageLoader> {
public:
  /// Answers on a later frame. A failed download never answers; a damaged cache file answers the empty picture.
  static void loadImageTexture(const std::string& url, int w, int h, onLoadImageTexture cb = {});
  /// The profile picture of a user of the social network.
  static void loadImageFB(const std::string& fbId, onLoadImageTexture s, int w, int h);
  /// A picture is drawn as it is, so it is its own sprite.
  static Picture CreateSprite(Picture texture) { return texture; }

  /// Answers at once with the picture that `SaveTexture` stored under the name; not at all when there is none.
  static void LoadSprite(const std::string& name, int width, int height, const onLoadImageTexture& action);
  /// The same when there is a name; without one it downloads `path`, if that is a web address.
  static Routine LoadSprite(std::string path, std::string name, int width, int height, onLoadImageTexture action);
  /// At the top of the data folder. A name that leads out of that folder is refused.
  static void SaveTexture(const Picture& texture, const std::string& name);

  static std::string url2nameData(std::string_view url, TypeData typeData) {
    return DownloadCache::url2nameData(url, typeData);
  }
  void saveTextturetocache(const Picture& texture, const std::string& name);
  /// Answers on a later frame, with the empty picture when there is no such file.
  void loadTexttureFromCache(const std::string& name, int w, int h, onLoadImageTexture cbLoad);

private:
  void onCreate() override { claimInstance(); }
  void coDownloadImage(const std::string& imageUrl, const onLoadImageTexture& cb);

  DownloadQueue queue_;
};

} // namespace brixo
