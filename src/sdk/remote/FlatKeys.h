#pragma once

#include <string_view>

namespace brixo {

/// Stores the SDK's one-value remote keys, and hands some of them on at once.
void parserCfGame();
/// Whether a one-value key of the SDK or of the game has this remote or stored name.
bool isFlatKey(std::string_view name);

/// The same for the game's own.
struct FIRParserOtherConfig {
  static void parserInGameConfig();
};

} // namespace brixo
