#pragma once

#include <string>

#include "game/pvp/server/GameApi.h"
#include "game/pvp/server/Replies.h"

namespace brixo::io {

class GetListRivals : public GameApi<GetListRivals, GetListRivalsResult> {
public:
  /// Asks for players of about that strength.
  void get(const std::string& userId, int toAttack, Callback cb);
};

} // namespace brixo::io
