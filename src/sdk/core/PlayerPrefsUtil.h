#pragma once

#include "sdk/core/StoredInt.h"

namespace brixo {

/// The counters of the game's matches: `++PlayerPrefsUtil::PlayCount`.
struct PlayerPrefsUtil {
  static constexpr StoredInt PlayCount{"game_play_count"};
  static constexpr StoredInt WinCount{"win_count"};
  static constexpr StoredInt SurvivalPlayCount{"survival_play_count"};
};

} // namespace brixo
