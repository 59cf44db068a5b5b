#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "base/Service.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace brixo {

class HttpTransport;

enum class Reachability { NotReachable, Carrier, LocalNetwork };

/// The HTTP client. It never blocks a frame or the exit. Each request is answered once, on the main thread and never
/// inside the call; requests in flight at the exit are dropped.
class Http {
public:
  using Callback = std::function<void(const HttpResponse&)>;
  /// Empty until the response has been delivered.
  using Pending = std::shared_ptr<const std::optional<HttpResponse>>;
  /// Sees each request first, and takes it by answering true. It then owes one call of the callback, at any time.
  using Interceptor = std::function<bool(const HttpRequest&, Callback)>;

  Http();
  ~Http();

  /// Addresses other than http and https fail.
  void send(HttpRequest request, Callback done);
  /// For routines: `auto reply = http().start(request); while (!*reply) co_await nextFrame();`
  Pending start(HttpRequest request);

  Reachability reachability() const { return reachability_; }
  bool isReachable() const { return reachability_ != Reachability::NotReachable; }
  void setReachability(Reachability reachability) { reachability_ = reachability; }

  void intercept(Interceptor interceptor) { interceptor_ = std::move(interceptor); }
  /// Calls back for the requests that have ended. The engine does this at the start of each frame.
  void deliver();

private:
  /// Safe from any thread.
  void finish(uint64_t id, HttpResponse response);

  std::atomic<Reachability> reachability_ = Reachability::LocalNetwork;
  Interceptor interceptor_;
  uint64_t lastId_ = 0;
  /// The callers' callbacks stay here, so that no other thread ever copies or ends what they hold.
  OrderedMap<uint64_t, Callback> waiting_;
  std::mutex mutex_;
  std::vector<std::pair<uint64_t, HttpResponse>> finished_;
  /// Started by the first request that needs the real network.
  std::unique_ptr<HttpTransport> transport_;
  Provided<Http> provided_{*this};
};

/// The running game's client.
Http& http();

} // namespace brixo
