#pragma once

namespace brixo {

/// Stores the SDK's one-value remote keys, and hands some of them on at once.
void parserCfGame();

/// The same for the game's own.
struct FIRParserOtherConfig {
  static void parserInGameConfig();
};

} // namespace brixo
