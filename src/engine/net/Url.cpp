/*
 * Takes web addresses apart with curl's URL parser and keeps only http and https. The browser call
 * goes through the same parse, so SDL is handed no address that parse turned down.
 */
#include "engine/net/Url.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "base/Text.h"

namespace brixo {
namespace {

std::string piece(CURLU* url, CURLUPart which) {
  char* found = nullptr;
  if (curl_url_get(url, which, &found, 0) != CURLUE_OK) return "";
  // curl allocates the text, and the returned string is copied from it before curl_free runs.
  const std::unique_ptr<char, void (*)(void*)> owned(found, curl_free);
  return found;
}

} // namespace

std::optional<Url> Url::parse(std::string_view address) {
  const std::string terminated(address);
  const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
  // curl reads up to the first zero byte, so the rest of such an address would go unchecked.
  if (address.find('\0') != address.npos) return std::nullopt;
  if (curl_url_set(url.get(), CURLUPART_URL, terminated.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK) return std::nullopt;
  const std::string scheme = piece(url.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  return Url{.host = text::lower(piece(url.get(), CURLUPART_HOST)),
             .path = piece(url.get(), CURLUPART_PATH),
             .query = piece(url.get(), CURLUPART_QUERY)};
}

bool Url::isLoopback() const {
  in_addr number{};
  if (inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == 127;
  return host == "localhost" || host == "[::1]";
}

bool openInBrowser(const std::string& address) { return Url::parse(address) && SDL_OpenURL(address.c_str()) == 0; }

} // namespace brixo
