#include "sdk/core/DownLoadUtil.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/content/Register.h"
#include "engine/storage/Files.h"
#include "sdk/core/FileHandler.h"

namespace brixo {
namespace {

constexpr int present = 1, failed = -1;

int storeDownload(const HttpResponse& response, const std::filesystem::path& path, TypeData typeData) {
  if (!response.ok()) {
    logLine("corvelkit: DownLoadUtil err={}", response.error);
    return failed;
  }
  try {
    DownloadCache::checkDirecCache();
    replaceFile(path, response.body);
    logLine("corvelkit: DownLoadUtil done 1");
    return present;
  } catch (const std::system_error& error) {
    logLine("corvelkit: DownLoadUtil err write file err={}", static_cast<int>(typeData));
    logLine("corvelkit: DownLoadUtil err write file err={}", error.what());
    return failed;
  }
}

} // namespace

REGISTER_COMPONENT(DownLoadUtil);

void DownLoadUtil::downloadText(const std::string& url, const std::string& path, onDownloadFile cb) {
  logLine("corvelkit: downloadText={}", url);
  download(url, path, TypeData::Text, std::move(cb));
}

void DownLoadUtil::downloadImg(const std::string& url, const std::string& path, onDownloadFile cb) {
  logLine("corvelkit: downloadImg={}", url);
  download(url, path, TypeData::Image, std::move(cb));
}

void DownLoadUtil::downloadData(const std::string& url, const std::string& path, onDownloadFile cb) {
  logLine("corvelkit: downloadData={}", url);
  download(url, path, TypeData::Raw, std::move(cb));
}

void DownLoadUtil::download(const std::string& url, const std::string& path, TypeData typeData, onDownloadFile cb) {
  if (!Exists()) return;
  if (text::length(path) > 2) return Instance().doDownloadData(url, path, typeData, std::move(cb));
  const std::filesystem::path cached = DownloadCache::pathOf(url, typeData);
  if (!FileHandler::isExist(cached)) return Instance().doDownloadData(url, cached, typeData, std::move(cb));
  if (cb) cb(present);
}

void DownLoadUtil::doDownloadData(const std::string& url, std::filesystem::path path, TypeData typeData,
                                  onDownloadFile cb) {
  if (queue_.isloading()) logLine("corvelkit: DownLoadUtil-doDownloadData: pending");
  const auto announce = [url, typeData] {
    logLine("corvelkit: DownLoadUtil={}, type={}", url, static_cast<int>(typeData));
    return true;
  };
  const auto answer = [path = std::move(path), typeData, cb = std::move(cb)](const HttpResponse& response) {
    const int state = storeDownload(response, path, typeData);
    if (cb) cb(state);
  };
  queue_.add({url, announce, answer});
}

} // namespace brixo
