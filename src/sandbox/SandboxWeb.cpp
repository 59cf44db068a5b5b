/*
 * Intercepts the HTTP requests of the game and decides which of them the sandbox answers. take
 * settles whether and when there is an answer, outcomeOf what it says: a failure, a scripted rule
 * or the reply of a server. Answers go through the sandbox's later, so a callback never runs
 * inside the request itself.
 */
#include "sandbox/SandboxWeb.h"

#include <algorithm>

#include "base/CivilTime.h"
#include "sandbox/Sandbox.h"

namespace brixo {
namespace {

HttpResponse dated(HttpResponse response, const Sandbox& sandbox) {
  // Status 0 means that no connection was made, so there is no reply to date. A Date that the
  // server set itself is kept.
  if (response.status != 0 && !response.headers.find("Date")) {
    response.headers.set("Date", CivilTime::fromUnixMillis(sandbox.serverMillis()).httpDate());
  }
  return response;
}

} // namespace

SandboxWeb::SandboxWeb(Sandbox& sandbox, bool sealed) : sandbox_(sandbox), sealed_(sealed) {
  http().intercept([this](const HttpRequest& request, const Http::Callback& answer) { return take(request, answer); });
}

// The interceptor captures this object, so it must be gone before the object is.
SandboxWeb::~SandboxWeb() { http().intercept(nullptr); }

bool SandboxWeb::isSandboxHost(std::string_view host) {
  // The dot matters: `game.sandbox.test` belongs to the sandbox, `mysandbox.test` does not.
  return host == "sandbox.test" || host.ends_with(".sandbox.test");
}

void SandboxWeb::serve(std::string host, Server server) { servers_[std::move(host)] = std::move(server); }

void SandboxWeb::reply(std::string urlPart, int status, std::string body) {
  rules_.push_back(
      {std::move(urlPart), status == 0 ? HttpResponse::unreachable() : HttpResponse{status, std::move(body)}});
}

HttpResponse SandboxWeb::respond(const HttpRequest& request) const {
  const auto url = Url::parse(request.url);
  const auto server = url ? servers_.find(url->host) : servers_.end();
  if (server == servers_.end()) return HttpResponse::unreachable();
  try {
    return dated(server->second(request, *url), sandbox_);
  } catch (const std::exception& error) {
    // The exception's text becomes the body, so the cause can be read in the reply.
    return dated({.status = 500, .body = error.what()}, sandbox_);
  }
}

bool SandboxWeb::take(const HttpRequest& request, const Http::Callback& answer) {
  // The request's address must parse, or value() throws.
  const Url url = Url::parse(request.url).value();
  const auto answerLater = [&](double seconds, HttpResponse response) {
    sandbox_.later(seconds, [answer, response] { answer(response); });
  };
  if (!sandbox_.isOnline()) {
    answerLater(0, HttpResponse::unreachable());
    return true;
  }
  // False leaves the request to the real network. A sealed sandbox keeps addresses that are not
  // loopback, and without a rule or a server for the host they end as unreachable.
  if (!isSandboxHost(url.host) && !ruleFor(request) && (!sealed_ || url.isLoopback())) return false;

  const double delay = sandbox_.settings()["web.delay"].asDouble();
  const bool isSilent = sandbox_.settings().lists("web.silent", url.host);
  // With a timeout of 10 seconds and a delay of 12, the request times out after 10. A silent host
  // without a timeout gets no answer at all.
  if (request.timeout > 0 && (isSilent || delay > request.timeout)) {
    answerLater(request.timeout, HttpResponse::timedOut());
  } else if (!isSilent) {
    // The outcome is worked out when the delay is over, so a connection lost meanwhile still fails
    // the request, and the server runs only then.
    sandbox_.later(delay, [this, request, url, answer] { answer(outcomeOf(request, url)); });
  }
  return true;
}

const SandboxWeb::Rule* SandboxWeb::ruleFor(const HttpRequest& request) const {
  const auto fits = [&](const Rule& rule) { return text::contains(request.url, rule.urlPart); };
  // Searched from the back, so that the latest rule wins. The pointer holds only until rules_
  // changes.
  const auto found = std::find_if(rules_.rbegin(), rules_.rend(), fits);
  return found == rules_.rend() ? nullptr : &*found;
}

HttpResponse SandboxWeb::outcomeOf(const HttpRequest& request, const Url& url) const {
  // A host that is down fails even when a rule fits its address.
  if (!sandbox_.isOnline() || sandbox_.settings().lists("web.down", url.host)) return HttpResponse::unreachable();
  const Rule* rule = ruleFor(request);
  return rule ? dated(rule->response, sandbox_) : respond(request);
}

} // namespace brixo
