#pragma once

#include <list>
#include <mutex>
#include <thread>

#include "engine/net/HttpTransfer.h"

namespace brixo {

/// Runs real transfers side by side on a thread of its own, since even a handshake takes longer than a frame.
class HttpTransport {
public:
  HttpTransport();
  /// Drops the transfers in flight without waiting for them.
  ~HttpTransport();

  /// `done` is called on the transport's thread.
  void send(HttpRequest request, Http::Callback done);

private:
  void run(const std::stop_token& stop);
  void startQueued();
  void finishEnded();

  CURLM* multi_;
  std::mutex mutex_;
  std::list<HttpTransfer> queued_;
  std::list<HttpTransfer> running_;
  std::jthread thread_;
};

} // namespace brixo
