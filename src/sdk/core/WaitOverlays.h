#pragma once

#include "engine/scene/Node.h"

namespace brixo {

/// The two overlays that ask the player to wait. The components that own their nodes hand them in at creation; an
/// overlay that nobody handed in is skipped.
class WaitOverlays {
public:
  /// Covers the preparation of the first-open ad, and purchases. Its second child says that an ad is loading.
  Ref<Node> PopupShowFirstAds;
  /// Covers the second before a full-screen ad.
  Ref<Node> obWaitAd;

  /// Shows `obWaitAd` for about a second of game time.
  void showWait4ShowFull();
  void closeWaitShowFull();
  /// Shows `PopupShowFirstAds` without its label, until it is hidden.
  void showWaitCommon();
  void showPopupShowFirstAds();
  void hidePopupShowFirstAds();
  /// Once a frame.
  void tick();

private:
  void hideWaitAd();

  float tShowWaitShowfull = 0;
};

WaitOverlays& waitOverlays();

} // namespace brixo
