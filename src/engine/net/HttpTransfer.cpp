/*
 * Translates a request into libcurl options and gathers the reply. The constructor does the whole
 * setup; while the transfer runs, libcurl calls takeHeader() and takeBody() with this object as
 * their user pointer, and finish() then passes the response or a failure to done_. libcurl keeps
 * pointers to this object, its header list and its body, so none of them may move or change during
 * the transfer.
 */
#include "engine/net/HttpTransfer.h"

#include "base/Numbers.h"
#include "engine/net/Url.h"

namespace brixo {
namespace {

constexpr long maxRedirects = 16;

HttpResponse failureOf(CURLcode result) {
  switch (result) {
    case CURLE_OPERATION_TIMEDOUT: return HttpResponse::timedOut();
    case CURLE_COULDNT_CONNECT: return HttpResponse::unreachable();
    // takeBody() reports an error only when the reply passes its limit, so a write error means
    // just that.
    case CURLE_WRITE_ERROR: return HttpResponse::tooLarge();
    default: return HttpResponse::failure(curl_easy_strerror(result));
  }
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequest request, Http::Callback done)
    : request_(std::move(request)), done_(std::move(done)) {
  setAddress();
  setPayload();
  setOption(CURLOPT_NOSIGNAL, 1L);
  setOption(CURLOPT_QUICK_EXIT, 1L); // Do not wait for a name lookup when the transfer is dropped.
  setOption(CURLOPT_ACCEPT_ENCODING, "");
  // Rounded up, because libcurl takes 0 as no timeout: 0.0004 seconds becomes 1 ms.
  if (request_.timeout > 0) setOption(CURLOPT_TIMEOUT_MS, long{ceilToInt(request_.timeout * 1000)});
  setOption(CURLOPT_WRITEFUNCTION, takeBody);
  setOption(CURLOPT_WRITEDATA, this);
  setOption(CURLOPT_HEADERFUNCTION, takeHeader);
  setOption(CURLOPT_HEADERDATA, this);
}

void HttpTransfer::setAddress() {
  setOption(CURLOPT_URL, text::replaceAll(request_.url, " ", "%20").c_str());
  setOption(CURLOPT_PROTOCOLS_STR, "http,https");
  // Http::send() checks only the first address, so redirects need a limit of their own.
  setOption(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  setOption(CURLOPT_FOLLOWLOCATION, 1L);
  setOption(CURLOPT_MAXREDIRS, maxRedirects);
  setOption(CURLOPT_SSL_VERIFYPEER, 1L);
  setOption(CURLOPT_SSL_VERIFYHOST, 2L);
  if (const auto url = Url::parse(request_.url); url && url->isLoopback()) setOption(CURLOPT_PROXY, "");
}

void HttpTransfer::setPayload() {
  for (const auto& [name, value] : request_.headers) addHeader(std::string(name).append(": ").append(value));
  if (request_.method != "GET") {
    // The explicit size lets the body contain zero bytes. libcurl does not copy the data, which is
    // why it points into request_.
    setOption(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    setOption(CURLOPT_POSTFIELDS, request_.body.data());
    // The options above make it a POST; for a method such as PUT only the name is replaced.
    if (request_.method != "POST") setOption(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    // A name without a value takes away the header that libcurl would add.
    if (!request_.headers.find("Content-Type")) addHeader("Content-Type:");
    // Otherwise libcurl may ask for a "100 Continue" with larger bodies and hold them back while
    // it waits.
    addHeader("Expect:");
  }
  // Set after the last addHeader(), since the first append creates the list and so changes its
  // head.
  setOption(CURLOPT_HTTPHEADER, headers_.get());
}

void HttpTransfer::addHeader(const std::string& line) {
  headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
}

size_t HttpTransfer::takeBody(char* bytes, size_t, size_t count, void* transfer) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  // Checked before appending: with a limit of 10 and 8 bytes held, 2 more fit and 3 more end the
  // transfer.
  if (self.response_.body.size() + count > self.request_.maxReplyBytes) return CURL_WRITEFUNC_ERROR;
  self.response_.body.append(bytes, count);
  return count;
}

size_t HttpTransfer::takeHeader(char* bytes, size_t, size_t count, void* transfer) {
  HttpHeaders& headers = static_cast<HttpTransfer*>(transfer)->response_.headers;
  const std::string_view line(bytes, count);
  if (line.starts_with("HTTP/")) {
    headers = {}; // Those so far belonged to a redirect.
  } else if (const auto sides = text::split(line, ":", 2); sides.size() == 2) {
    headers.set(sides[0], text::trim(sides[1]));
  }
  return count;
}

void HttpTransfer::finish(CURLcode result) {
  // On failure the part of the reply that did arrive is dropped.
  if (result != CURLE_OK) return done_(failureOf(result));
  long status = 0;
  curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
  response_.status = static_cast<int>(status);
  done_(response_);
}

} // namespace brixo
