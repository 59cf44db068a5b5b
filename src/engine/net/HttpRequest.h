#pragma once

#include <span>
#include <string>

#include "engine/net/Form.h"
#include "engine/net/HttpHeaders.h"

namespace brixo {

struct FormFile {
  std::string field;
  std::string fileName;
  std::string bytes;
};

struct HttpRequest {
  static HttpRequest get(std::string url);
  /// No content type is sent unless one is given.
  static HttpRequest post(std::string url, std::string body = "", std::string contentType = "");
  /// The whole text, escaped as one form value. An empty one gives a POST with no body and no content type.
  static HttpRequest postText(std::string url, std::string_view text);
  /// URL-encoded, or multipart when there are files.
  static HttpRequest postForm(std::string url, const FormFields& fields, std::span<const FormFile> files = {});

  std::string method = "GET";
  std::string url;
  HttpHeaders headers;
  std::string body;
  /// In real seconds for the whole exchange; 0 or less for none.
  float timeout = 0;
  /// A longer reply fails the request.
  size_t maxReplyBytes = 32 << 20;
};

} // namespace brixo
