#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "engine/net/Url.h"

namespace brixo {

class Sandbox;

/// The internet of the sandbox: in-process servers for hosts under sandbox.test, and scripted replies for any address.
class SandboxWeb {
public:
  /// Runs on the main thread. An exception is answered with status 500.
  using Server = std::function<HttpResponse(const HttpRequest&, const Url&)>;

  /// With `sealed`, only loopback addresses reach the real network.
  SandboxWeb(Sandbox& sandbox, bool sealed);
  SandboxWeb(const SandboxWeb&) = delete;
  ~SandboxWeb();

  static bool isSandboxHost(std::string_view host);

  /// `serve("game.sandbox.test", ...)`.
  void serve(std::string host, Server server);
  /// The answer to addresses that contain `urlPart`, in place of any server's. The latest rule that fits holds.
  /// Status 0 is a failed connection.
  void reply(std::string urlPart, int status, std::string body);
  void clearReplies() { rules_.clear(); }

  /// What the request's server answers, at once and with a Date header: also for mounting one on a real port.
  HttpResponse respond(const HttpRequest& request) const;

private:
  struct Rule {
    std::string urlPart;
    HttpResponse response;
  };

  bool take(const HttpRequest& request, const Http::Callback& answer);
  const Rule* ruleFor(const HttpRequest& request) const;
  HttpResponse outcomeOf(const HttpRequest& request, const Url& url) const;

  Sandbox& sandbox_;
  bool sealed_;
  std::map<std::string, Server> servers_;
  std::vector<Rule> rules_;
};

} // namespace brixo
