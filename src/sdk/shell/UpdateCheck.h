#pragma once

#include <string_view>

namespace brixo {

/// Keeps the remote update record, and decides when the update prompt is due.
struct UpdateCheck {
  /// Takes the remote text "cf_game_update_android". A malformed one throws JsonError and stores nothing.
  static void parserUpdateGame(std::string_view record);
  static void checkUpdate();
};

} // namespace brixo
