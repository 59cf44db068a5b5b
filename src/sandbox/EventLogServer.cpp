/*
 * Keeps an in-memory log of the events posted to it: the constructor registers the handler, and
 * records() gives out what it has stored.
 */
#include "sandbox/EventLogServer.h"

#include "sandbox/Sandbox.h"

namespace brixo {

EventLogServer::EventLogServer(Sandbox& sandbox) {
  sandbox.web().serve("log.sandbox.test", [this](const HttpRequest& request, const Url& url) {
    constexpr std::string_view folder = "/api/";
    if (request.method != "POST" || !url.path.starts_with(folder)) return HttpResponse{404, "no such page"};
    // Decoded before parsing, and stored in that form: a body of `%7B%7D` sent to /api/ads is kept
    // as `ads {}`.
    const std::string body = text::percentDecode(request.body);
    const auto record = JsonValue::tryParse(body);
    if (!record || !record->isObject()) return HttpResponse{400, R"({"status":0})"};
    records_.push_back(url.path.substr(folder.size()) + ' ' + body);
    return HttpResponse{200, R"({"status":1})"};
  });
}

} // namespace brixo
