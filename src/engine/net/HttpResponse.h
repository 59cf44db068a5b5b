#pragma once

#include <string>

#include "engine/net/HttpHeaders.h"

namespace brixo {

struct HttpResponse {
  /// No complete reply came.
  static HttpResponse failure(std::string error) { return {.error = std::move(error)}; }
  static HttpResponse timedOut() { return failure("Request timeout"); }
  static HttpResponse unreachable() { return failure("Cannot connect to destination host"); }
  /// Longer than the request's `maxReplyBytes`.
  static HttpResponse tooLarge() { return failure("The reply is too large"); }

  /// A complete reply with a status below 400, after redirects.
  bool ok() const { return status > 0 && status < 400; }

  /// 0 when no complete reply came.
  int status = 0;
  std::string body;
  HttpHeaders headers;
  /// What went wrong; never empty in a delivered response that is not ok.
  std::string error;
};

} // namespace brixo
