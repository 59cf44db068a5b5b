#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/net/Form.h"

namespace brixo {

struct RequestOptions {
  /// In seconds; 0 or less for none.
  int timeout = 0;
  /// Answer from the cache when it can, which it does only while the device is online.
  bool isgetCache = false;
  /// Store a successful reply in the cache.
  bool isCache = false;
};

/// A body that goes out unchanged, as "application/json".
struct JsonBytes {
  explicit JsonBytes(std::string bytes) : bytes(std::move(bytes)) {}

  std::string bytes;
};

/// A kind of request: it starts requests under an id, and hears each outcome with that id. It must outlive them.
class BaseApi {
public:
  virtual ~BaseApi() = default;

  void GetRequest(int64_t idRequest, const std::string& url, RequestOptions options = {});
  void PostRequest(int64_t idRequest, const std::string& url, RequestOptions options = {});
  void PostRequest(int64_t idRequest, const std::string& url, const std::string& data, RequestOptions options = {});
  void PostRequest(int64_t idRequest, const std::string& url, const JsonBytes& bytes, RequestOptions options = {});
  void PostRequest(int64_t idRequest, const std::string& url, const FormFields& field, const FormFields& dicfiles,
                   RequestOptions options = {});

  virtual void onLoadOk(int64_t idRequest, const std::string& data) = 0;
  virtual void onLoadErr(int64_t idRequest, const std::string& err) = 0;

private:
  std::function<void(bool, const std::string&)> resultFor(int64_t idRequest);
};

} // namespace brixo
