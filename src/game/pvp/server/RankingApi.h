#pragma once

#include <string>

#include "game/pvp/server/GameApi.h"
#include "game/pvp/server/Replies.h"
#include "sdk/core/SingleTonApi.h"

namespace brixo::io {

class RankingApi : public GameApi<RankingApi, RankingApiResultOb> {
public:
  /// Every reply is cached; `isGetCache` lets the cache answer.
  void getRank(const std::string& userId, int attack, bool isGetCache, Callback cb);
};

} // namespace brixo::io
