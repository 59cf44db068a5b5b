/*
 * Declares the log-in request, whose callback gets the parsed reply, or none when the request
 * fails.
 */
#pragma once

#include <string>

#include "game/pvp/server/GameApi.h"
#include "game/pvp/server/Replies.h"

namespace brixo::io {

class LoginApi : public GameApi<LoginApi, LoginApiResult> {
public:
  std::string platform = "ANDROID";

  void login(const std::string& userId, const std::string& countryCode, Callback cb);
};

} // namespace brixo::io
