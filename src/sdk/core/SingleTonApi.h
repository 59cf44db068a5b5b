#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Records.h"
#include "sdk/core/ApiManager.h"

namespace brixo {

/// The reply that most requests share.
struct ApiResultOb {
  static constexpr auto fields() { return Fields{FIELD(message), FIELD(status)}; }

  std::string message;
  int status = 0;
};

/// The base of a request kind T whose replies are TObj records: one shared instance, and a callback for each request.
///
///     PostRequest(addQueueCallback(SdkUtil::CurrentTimeMilis(), callBack), url, JsonBytes(body));
template <class T, class TObj>
class SingleTonApi : public BaseApi {
public:
  /// Hears no record when the request or the reading of its reply failed.
  using Callback = std::function<void(const std::optional<TObj>&)>;
  /// A kind may hide this with its own.
  static constexpr RecordOptions replyOptions{};

  static T& Instance() {
    static const std::shared_ptr<T> instance = [] {
      const auto listed = ApiManager::Instance().checkApi<T>();
      return listed ? listed : std::make_shared<T>();
    }();
    return *instance;
  }

  /// Answers the id under which the callback waits: ids of one kind always grow.
  int64_t addQueueCallback(int64_t idRequest, Callback callBack) {
    if (!callBack) return idRequest;
    idCurrMax = idCurrMax < idRequest || idCurrMax < 0 ? idRequest : idCurrMax + 1;
    callBacks[idCurrMax] = std::move(callBack);
    return idCurrMax;
  }

  void onLoadOk(int64_t idRequest, const std::string& data) override {
    try {
      const auto record = parseRecord<std::optional<TObj>>(data, T::replyOptions);
      record ? Process(idRequest, *record) : OnError(idRequest, "the reply holds no record");
    } catch (const std::exception& error) {
      OnError(idRequest, error.what());
    }
  }
  void onLoadErr(int64_t idRequest, const std::string& err) override { OnError(idRequest, err); }

protected:
  /// A callback that throws stays registered, so that OnError tells it of the failure.
  virtual void Process(int64_t idRequest, const TObj& data) {
    if (const auto waiting = callBacks.find(idRequest); waiting != callBacks.end()) waiting->second(data);
    callBacks.erase(idRequest);
  }
  virtual void OnError(int64_t idRequest, const std::string& /*error*/) {
    if (const auto waiting = callBacks.extract(idRequest)) waiting.mapped()(std::nullopt);
  }

private:
  int64_t idCurrMax = -1;
  std::map<int64_t, Callback> callBacks;
};

} // namespace brixo
