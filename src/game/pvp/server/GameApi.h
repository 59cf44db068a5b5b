#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "engine/net/Form.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/core/SingleTonApi.h"

namespace brixo::io {

struct GameRequest {
  std::string_view endpoint;
  /// Follows the version.
  FormFields query;
  /// Without any the request has no body.
  FormFields form;
  RequestOptions options;

  std::string url() const;
  /// Without the query, which names the player.
  std::string address() const;
};

/// What the five requests to the game server share. Each callback is called exactly once.
template <class T, class Reply>
class GameApi : public SingleTonApi<T, Reply> {
public:
  using Callback = std::function<void(const std::optional<Reply>&)>;
  static constexpr RecordOptions replyOptions{.ignoreCase = true, .skipNullElements = true};

protected:
  void send(const GameRequest& request, Callback callBack) {
    // A fault of the caller's must not pass for a reply that could not be read.
    const auto shielded = [callBack](const std::optional<Reply>& reply) {
      if (callBack) runGuarded([&] { callBack(reply); });
    };
    const int64_t id = this->addQueueCallback(SdkUtil::CurrentTimeMilis(), shielded);
    addresses_[id] = request.address();
    if (request.form.empty()) return this->PostRequest(id, request.url(), std::string(), request.options);
    this->PostRequest(id, request.url(), request.form, {}, request.options);
  }

  void Process(int64_t idRequest, const Reply& data) override {
    addresses_.erase(idRequest);
    SingleTonApi<T, Reply>::Process(idRequest, data);
  }

  /// Each failure is logged once, since no caller says what it was.
  void OnError(int64_t idRequest, const std::string& error) override {
    const auto address = addresses_.extract(idRequest);
    logLine("corvelkit: game server {} failed: {}", address ? address.mapped() : "request", error);
    SingleTonApi<T, Reply>::OnError(idRequest, error);
  }

private:
  /// By request id, until the outcome comes.
  std::map<int64_t, std::string> addresses_;
};

} // namespace brixo::io
