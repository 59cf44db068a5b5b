#pragma once

#include <string>

namespace brixo {

/// Where in the app the player is, as the ad reports name it.
struct Whereabouts {
  /// "splash", "choose_age", "full_splash"...
  std::string currPlacement;
  /// The splash has handed over to the game.
  bool isCallShowSplash = false;

  void onChangePlacement(std::string pl);
};

Whereabouts& whereabouts();

} // namespace brixo
