#pragma once

#include "sdk/core/StoredInt.h"

namespace brixo {

/// The counters of the game's matches: `++PlayerPrefsUtil::PlayCount`.
struct PlayerPrefsUtil {
  static constexpr StoredInt PlayCount{.key = "game_play_count", .isCount = true};
  static constexpr StoredInt WinCount{.key = "win_count", .isCount = true};
  static constexpr StoredInt SurvivalPlayCount{.key = "survival_play_count", .isCount = true};
};

} // namespace brixo
