#pragma once

#include <string>
#include <vector>

#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/SingleTonApi.h"

namespace brixo {

struct GiftCodeRewardOb {
  static constexpr auto fields() { return Fields{FIELD(amount), FIELD(type)}; }

  int amount = 0;
  int type = 0;
};

struct GiftCodeOb {
  static constexpr auto fields() { return Fields{FIELD(message), FIELD(rewards), FIELD(status)}; }

  std::string message;
  std::vector<GiftCodeRewardOb> rewards;
  int status = 0;

  /// This game has nothing that a code could grant.
  void RcvReward() const {}
};

/// Checks a gift code. This game has no gift-code server, so every check answers no record.
class GiftCodeAPI : public SingleTonApi<GiftCodeAPI, GiftCodeOb> {
public:
  void check(const std::string& /*code*/, Callback callBack) {
    PostRequest(addQueueCallback(GameHelperAndroid::CurrentTimeMilisReal(), std::move(callBack)), "");
  }
};

} // namespace brixo
