#include "sdk/core/BaseApi.h"

#include "sdk/core/ApiManager.h"

namespace brixo {

void BaseApi::GetRequest(int64_t idRequest, const std::string& url, RequestOptions options) {
  ApiManager::Instance().getRequest(url, resultFor(idRequest), options);
}

void BaseApi::PostRequest(int64_t idRequest, const std::string& url, RequestOptions options) {
  ApiManager::Instance().postRequest(url, resultFor(idRequest), options);
}

void BaseApi::PostRequest(int64_t idRequest, const std::string& url, const std::string& data, RequestOptions options) {
  ApiManager::Instance().postRequest(url, data, resultFor(idRequest), options);
}

void BaseApi::PostRequest(int64_t idRequest, const std::string& url, const JsonBytes& bytes, RequestOptions options) {
  ApiManager::Instance().postRequest(url, bytes, resultFor(idRequest), options);
}

void BaseApi::PostRequest(int64_t idRequest, const std::string& url, const FormFields& field,
                          const FormFields& dicfiles, RequestOptions options) {
  ApiManager::Instance().postRequest(url, field, dicfiles, resultFor(idRequest), options);
}

RequestResult BaseApi::resultFor(int64_t idRequest) {
  return [this, idRequest](bool success, const std::string& text) {
    success ? onLoadOk(idRequest, text) : onLoadErr(idRequest, text);
  };
}

} // namespace brixo
