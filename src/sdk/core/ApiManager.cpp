/*
 * Runs web requests as routines on the component and reports each outcome through a callback, with
 * an optional text cache on disk. Every public get or post builds a maker for its request and
 * hands it to `request`, which tries the cache, starts the request, waits for the reply frame by
 * frame and judges it with `faultOf`. `getTimeOnline` goes its own way and needs just the date
 * header of a reply.
 */
#include "sdk/core/ApiManager.h"

#include <cerrno>
#include <system_error>

#include "base/CivilTime.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/content/Register.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "platform/Settings.h"
#include "sdk/core/DownloadCache.h"

namespace brixo {
namespace {

// Texts of five characters or fewer count as no content, both when saving and when reading back.
bool isWorthCaching(std::string_view text) { return text::length(text) > 5; }

/// Why a response is no reply of our servers, or "" when it is one: a 2xx with a body. A redirect that was not
/// followed, and a body beside 204 or 205, which have none, are not what the server answered.
std::string faultOf(const HttpResponse& response) {
  const int status = response.status;
  if (!response.ok()) return response.error;
  if (status < 200 || status > 299 || status == 204 || status == 205)
    return fmt::format("HTTP status {} is no reply", status);
  return response.body.empty() ? "The reply is empty" : "";
}

std::vector<FormFile> readFormFiles(const FormFields& dicfiles) {
  std::vector<FormFile> files;
  for (const auto& [field, path] : dicfiles) {
    auto bytes = readFile(path);
    // Thrown while the request is being made, so `start` catches it and the caller gets a failed
    // reply that names the path.
    if (!bytes) throw std::system_error(ENOENT, std::generic_category(), path);
    files.push_back({field, std::filesystem::path(path).filename(), std::move(*bytes)});
  }
  return files;
}

/// A request that cannot be made has failed already.
Http::Pending start(const std::function<HttpRequest()>& make, int timeout) {
  try {
    HttpRequest request = make();
    request.timeout = static_cast<float>(timeout);
    request.maxReplyBytes = ApiManager::maxReplyBytes;
    return http().start(std::move(request));
  } catch (const std::system_error& error) {
    // The failure is wrapped as a reply that is already there, so `request` handles it like any
    // answer from the network.
    return std::make_shared<const std::optional<HttpResponse>>(HttpResponse::failure(error.what()));
  }
}

} // namespace

REGISTER_COMPONENT(ApiManager);

void ApiManager::getRequest(const std::string& urlget, RequestResult result, RequestOptions options) {
  // The maker copies the address, since the routine can outlive the caller's string.
  startRoutine(request(
      urlget, [=] { return HttpRequest::get(urlget); }, std::move(result), options));
}

void ApiManager::postRequest(const std::string& urlpost, RequestResult result, RequestOptions options) {
  postRequest(urlpost, std::string(), std::move(result), options);
}

void ApiManager::postRequest(const std::string& urlpost, const std::string& data, RequestResult result,
                             RequestOptions options) {
  const auto make = [=] { return HttpRequest::postText(urlpost, data); };
  startRoutine(request(urlpost, make, std::move(result), options));
}

void ApiManager::postRequest(const std::string& urlpost, const JsonBytes& bytes, RequestResult result,
                             RequestOptions options) {
  const auto make = [=] { return HttpRequest::post(urlpost, bytes.bytes, "application/json"); };
  startRoutine(request(urlpost, make, std::move(result), options));
}

void ApiManager::postRequest(const std::string& urlpost, const FormFields& field, const FormFields& dicfiles,
                             RequestResult result, RequestOptions options) {
  // The files are read when `start` calls the maker, so they must still exist then; an answer from
  // the cache does not read them at all.
  const auto make = [=] { return HttpRequest::postForm(urlpost, field, readFormFiles(dicfiles)); };
  startRoutine(request(urlpost, make, std::move(result), options));
}

Routine ApiManager::request(std::string url, RequestMaker make, RequestResult result, RequestOptions options) {
  // The cache is keyed by the address alone: the posted data plays no part in which entry is
  // found. An empty text stands for no entry.
  const std::string cached = options.isgetCache && http().isReachable() ? getCache(url) : "";
  if (isWorthCaching(cached)) {
    // Even a cached answer comes after a short wait, so callers can rely on the callback being
    // delayed in both cases.
    co_await waitSeconds(0.2f);
    if (result) result(true, cached);
    co_return;
  }
  const Http::Pending reply = start(make, options.timeout);
  // At least one frame passes before the first look, so a request that failed at the start is also
  // reported later and not at once.
  do co_await nextFrame();
  while (!*reply);
  const HttpResponse& response = **reply;
  const std::string fault = faultOf(response);
  // On failure the second argument carries the reason in place of the body.
  if (result) result(fault.empty(), fault.empty() ? response.body : fault);
  // Only a good reply is kept, so an error text never ends up in the cache.
  if (fault.empty() && options.isCache) saveCache(url, response.body);
}

void ApiManager::getTimeOnline(std::function<void(bool, int64_t)> result) {
  const auto answer = [result = std::move(result)](const HttpResponse& response) {
    // The time comes from the standard Date header, which counts in whole seconds. A good reply
    // without a readable date is still a failure and gives -1.
    const auto date = CivilTime::fromHttpDate(response.headers.find("date").value_or(""));
    response.ok() && date ? result(true, date->unixMillis()) : result(false, -1);
  };
  http().send(HttpRequest::get(setting("servers.onlineTime")), guarded(this, answer));
}

std::string ApiManager::getCache(const std::string& url) {
  try {
    // One that an earlier version kept may be longer than any reply is now allowed to be.
    return readFile(DownloadCache::pathOf(url, TypeData::Text), maxReplyBytes).value_or("");
  } catch (const std::system_error& error) {
    logLine("corvelkit: ApiManager-getCache err={}", error.what());
    // A cache that cannot be read counts as a miss, and the request goes to the network.
    return "";
  }
}

void ApiManager::saveCache(const std::string& url, const std::string& dataurl) {
  if (!isWorthCaching(url) || !isWorthCaching(dataurl)) return;
  try {
    replaceFile(DownloadCache::pathOf(url, TypeData::Text), dataurl);
  } catch (const std::system_error& error) {
    // The caller already has its reply, so a failed write costs no more than another download
    // later.
    logLine("corvelkit: ApiManager-saveCache err={}", error.what());
  }
}

} // namespace brixo
