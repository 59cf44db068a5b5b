#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/scene/Component.h"
#include "sdk/core/BaseApi.h"
#include "sdk/core/SharedInstance.h"

namespace brixo {

/// Hears true and the reply, or false and the error: once, on the main thread, and never inside the call.
using RequestResult = std::function<void(bool success, const std::string& text)>;

/// Runs the requests to our own servers.
class ApiManager : public Component, public SharedInstance<ApiManager> {
public:
  /// A longer reply fails its request. The longest that our servers send is a list of rivals: ten bases on a full
  /// grid come to some 25 KB.
  static constexpr size_t maxReplyBytes = 256 << 10;

  /// Request kinds that take the place of the ones made on first use.
  std::vector<std::shared_ptr<BaseApi>> listApi;

  void getRequest(const std::string& urlget, RequestResult result, RequestOptions options = {});
  void postRequest(const std::string& urlpost, RequestResult result, RequestOptions options = {});
  /// The whole text goes out escaped as one form value.
  void postRequest(const std::string& urlpost, const std::string& data, RequestResult result,
                   RequestOptions options = {});
  void postRequest(const std::string& urlpost, const JsonBytes& bytes, RequestResult result,
                   RequestOptions options = {});
  /// `dicfiles` maps field names to the paths of files.
  void postRequest(const std::string& urlpost, const FormFields& field, const FormFields& dicfiles,
                   RequestResult result, RequestOptions options = {});
  /// Answers Unix milliseconds from a web page's date, or false and -1.
  void getTimeOnline(std::function<void(bool success, int64_t time)> result);

  /// The last stored reply of the address, or "" (with a line of the log for one longer than `maxReplyBytes`).
  static std::string getCache(const std::string& url);
  static void saveCache(const std::string& url, const std::string& dataurl);

  /// Null when `listApi` holds no such kind.
  template <class T>
  std::shared_ptr<T> checkApi() const {
    for (const auto& api : listApi) {
      if (auto match = std::dynamic_pointer_cast<T>(api)) return match;
    }
    return nullptr;
  }

private:
  /// Called only when the cache does not answer. It may throw.
  using RequestMaker = std::function<HttpRequest()>;

  void onCreate() override { claimInstance(); }
  static Routine request(std::string url, RequestMaker make, RequestResult result, RequestOptions options);
};

} // namespace brixo
