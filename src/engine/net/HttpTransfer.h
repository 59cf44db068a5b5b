/*
 * Keeps a libcurl easy handle together with the data it points into; whoever owns the transfer
 * runs handle() and then calls finish() with the result.
 */
#pragma once

#include <curl/curl.h>

#include <memory>

#include "engine/net/Http.h"

namespace brixo {

/// One request as a libcurl handle, and the reply as it comes in.
class HttpTransfer {
public:
  HttpTransfer(HttpRequest request, Http::Callback done);
  // libcurl holds the object's address, so it must stay put. Declaring this also removes the
  // implicit move constructor.
  HttpTransfer(const HttpTransfer&) = delete;

  CURL* handle() const { return handle_.get(); }
  void finish(CURLcode result);

private:
  void setOption(CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); }
  void setAddress();
  void setPayload();
  void addHeader(const std::string& line);
  static size_t takeBody(char* bytes, size_t, size_t count, void* transfer);
  static size_t takeHeader(char* bytes, size_t, size_t count, void* transfer);

  HttpRequest request_;
  Http::Callback done_;
  HttpResponse response_;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
  // Declared last and so destroyed first, while the headers and body it refers to still exist.
  std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
};

} // namespace brixo
