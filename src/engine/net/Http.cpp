/*
 * Numbers each request, parks its callback in waiting_ and collects answers in finished_ until
 * deliver() hands them out. An answer comes from send() itself for a bad address, from the
 * interceptor or from the transport, and each goes through finish(). Only finished_ is guarded by
 * mutex_, so send() and deliver() must share one thread.
 */
#include "engine/net/Http.h"

#include "base/Log.h"
#include "base/Trace.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/Url.h"

namespace brixo {

Http::Http() = default;
Http::~Http() = default;

void Http::send(HttpRequest request, Callback done) {
  trace("http", fmt::format("{} {}{}{}", request.method, request.url, request.body.empty() ? "" : " ", request.body));
  const uint64_t id = ++lastId_;
  waiting_.set(id, std::move(done));
  const Callback answer = [this, id](const HttpResponse& response) { finish(id, response); };

  if (!Url::parse(request.url)) return answer(HttpResponse::failure("Not an http or https address"));
  // A stand-in is held to the transport's bound, so that a reply is refused alike whoever gives it.
  const Callback bounded = [answer, most = request.maxReplyBytes](const HttpResponse& response) {
    answer(response.body.size() > most ? HttpResponse::tooLarge() : response);
  };
  if (interceptor_ && interceptor_(request, bounded)) return;
  if (!transport_) transport_ = std::make_unique<HttpTransport>();
  transport_->send(std::move(request), answer);
}

Http::Pending Http::start(HttpRequest request) {
  auto pending = std::make_shared<std::optional<HttpResponse>>();
  send(std::move(request), [pending](const HttpResponse& response) { *pending = response; });
  return pending;
}

void Http::finish(uint64_t id, HttpResponse response) {
  // A complete reply with status 404 gets the error "HTTP status 404", while a failure keeps its
  // own text.
  if (!response.ok() && response.error.empty()) response.error = fmt::format("HTTP status {}", response.status);
  const std::scoped_lock lock(mutex_);
  finished_.emplace_back(id, std::move(response));
}

void Http::deliver() {
  std::unique_lock lock(mutex_);
  // Callbacks run without the lock, because one that sends to a bad address comes straight back to
  // finish(), which takes the same mutex. Its answer waits for the next deliver().
  const auto finished = std::exchange(finished_, {});
  lock.unlock();
  for (const auto& exchange : finished) {
    const Callback done = waiting_.valueOr(exchange.first, nullptr);
    // Erased before the call, so a second answer with the same id finds no callback.
    waiting_.erase(exchange.first);
    if (done) runGuarded([&] { done(exchange.second); });
  }
}

Http& http() { return service<Http>(); }

} // namespace brixo
