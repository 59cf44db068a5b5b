/*
 * Builds requests with the body and content type that suit each kind of data. The POST variants
 * all end in post(); postForm() encodes plain fields as one string, but with files it wraps the
 * parts from formParts() between boundary lines.
 */
#include "engine/net/HttpRequest.h"

#include <fmt/format.h>

#include "base/Digest.h"

namespace brixo {
namespace {

constexpr char formType[] = "application/x-www-form-urlencoded";

/// A name that cannot end its quotes or its header line.
std::string partName(std::string name) {
  // For example, a"b becomes a%22b.
  for (const char* unsafe : {"\"", "\r", "\n"}) name = text::replaceAll(name, unsafe, text::percentEncode(unsafe));
  return name;
}

// Each part is its header lines, a blank line and the raw content, with fields before files. The
// boundary is left out, since it is computed from these parts.
std::vector<std::string> formParts(const FormFields& fields, std::span<const FormFile> files) {
  std::vector<std::string> parts;
  for (const auto& [name, value] : fields) {
    parts.push_back(fmt::format("Content-Disposition: form-data; name=\"{}\"\r\n\r\n{}", partName(name), value));
  }
  for (const FormFile& file : files) {
    parts.push_back(
        fmt::format("Content-Disposition: form-data; name=\"{}\"; filename=\"{}\"\r\n"
                    "Content-Type: application/octet-stream\r\n\r\n{}",
                    partName(file.field), partName(file.fileName), file.bytes));
  }
  return parts;
}

} // namespace

HttpRequest HttpRequest::get(std::string url) { return {.url = std::move(url)}; }

HttpRequest HttpRequest::post(std::string url, std::string body, std::string contentType) {
  HttpRequest request{.method = "POST", .url = std::move(url), .body = std::move(body)};
  // Without this header HttpTransfer also suppresses the content type that libcurl would add by
  // itself.
  if (!contentType.empty()) request.headers.set("Content-Type", std::move(contentType));
  return request;
}

HttpRequest HttpRequest::postText(std::string url, std::string_view text) {
  return post(std::move(url), formEscape(text), text.empty() ? "" : formType);
}

HttpRequest HttpRequest::postForm(std::string url, const FormFields& fields, std::span<const FormFile> files) {
  if (files.empty()) return post(std::move(url), encodeForm(fields), fields.empty() ? "" : formType);

  // The parts must be complete here, as any later change would no longer be covered by the digest.
  // Its 64 hex digits stay within the 70 characters that a multipart boundary may have.
  const auto parts = formParts(fields, files);
  // No content holds its own digest, and the same form gives the same bytes on every run.
  const std::string boundary = sha256Hex(text::join(parts, ""));
  std::string body;
  // The line break after a part belongs to the next boundary line and not to the content, so file
  // bytes arrive unchanged. The two extra dashes after the last boundary end the body.
  for (const std::string& part : parts) body += fmt::format("--{}\r\n{}\r\n", boundary, part);
  body += fmt::format("--{}--\r\n", boundary);
  return post(std::move(url), std::move(body), "multipart/form-data; boundary=" + boundary);
}

} // namespace brixo
