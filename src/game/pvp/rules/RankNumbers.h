#pragma once

#include <string>

#include "game/pvp/server/Replies.h"
#include "sdk/core/SingleTonApi.h"

namespace brixo::ZAV::PVP {

/// Numbers the rows around the player `me`: from their place in the top list, or else from an estimate of it.
void checkRankinListUser(io::RankingApiResultOb& ranking, const std::string& me);

} // namespace brixo::ZAV::PVP
