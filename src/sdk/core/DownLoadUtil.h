#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "sdk/core/DownloadCache.h"
#include "sdk/core/DownloadQueue.h"
#include "sdk/core/SharedInstance.h"

namespace brixo {

/// Hears 1 when the file is there, and -1 when the download or the write failed.
using onDownloadFile = std::function<void(int state)>;

/// Downloads files, one at a time. Without a `path` the file goes to the cache, and one that is there already is
/// answered at once; a given `path` is always downloaded anew.
class DownLoadUtil : public Component, public SharedInstance<DownLoadUtil> {
public:
  static void downloadText(const std::string& url, const std::string& path = "", onDownloadFile cb = {});
  static void downloadImg(const std::string& url, const std::string& path = "", onDownloadFile cb = {});
  static void downloadData(const std::string& url, const std::string& path = "", onDownloadFile cb = {});
  void doDownloadData(const std::string& url, std::filesystem::path path, TypeData typeData, onDownloadFile cb);

  static std::filesystem::path pathCache() { return DownloadCache::pathCache(); }
  static void checkDirecCache() { DownloadCache::checkDirecCache(); }

private:
  void onCreate() override { claimInstance(); }
  static void download(const std::string& url, const std::string& path, TypeData typeData, onDownloadFile cb);

  DownloadQueue queue_;
};

} // namespace brixo
