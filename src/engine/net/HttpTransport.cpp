/*
 * Runs the transfers on one background thread. send() queues a transfer under the mutex and wakes
 * the thread, whose loop moves it to running_, drives it, reports the ended ones and sleeps until
 * something happens. running_ belongs to that thread, and the destructor touches it only after the
 * join.
 */
#include "engine/net/HttpTransport.h"

#include <algorithm>

namespace brixo {
namespace {

constexpr int longestSleepMillis = 60'000;

CURLM* newMultiHandle() {
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) throw std::runtime_error("the HTTP library cannot start");
  return multi;
}

} // namespace

HttpTransport::HttpTransport() : multi_(newMultiHandle()), thread_([this](std::stop_token stop) { run(stop); }) {}

HttpTransport::~HttpTransport() {
  thread_.request_stop();
  // The stop request comes first, or the thread could wake, see no reason to stop and sleep again.
  curl_multi_wakeup(multi_);
  thread_.join();
  for (const HttpTransfer& transfer : running_) curl_multi_remove_handle(multi_, transfer.handle());
  curl_multi_cleanup(multi_);
}

void HttpTransport::send(HttpRequest request, Http::Callback done) {
  const std::scoped_lock lock(mutex_);
  queued_.emplace_back(std::move(request), std::move(done));
  curl_multi_wakeup(multi_);
}

void HttpTransport::run(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    startQueued();
    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    finishEnded();
    // A wakeup that arrives before this call is not lost, as it makes the poll return at once.
    curl_multi_poll(multi_, nullptr, 0, longestSleepMillis, nullptr);
  }
}

void HttpTransport::startQueued() {
  const std::scoped_lock lock(mutex_);
  for (const HttpTransfer& transfer : queued_) curl_multi_add_handle(multi_, transfer.handle());
  // Splicing relinks the list nodes without moving the transfers, whose addresses libcurl holds.
  running_.splice(running_.end(), queued_);
}

void HttpTransport::finishEnded() {
  int left = 0;
  while (const CURLMsg* ended = curl_multi_info_read(multi_, &left)) {
    const auto transfer = std::ranges::find(running_, ended->easy_handle, &HttpTransfer::handle);
    // The result is read before the handle is removed, since removal invalidates the message.
    transfer->finish(ended->data.result);
    curl_multi_remove_handle(multi_, transfer->handle());
    running_.erase(transfer);
  }
}

} // namespace brixo
