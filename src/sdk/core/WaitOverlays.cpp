/*
 * Shows and hides two waiting overlays held by one shared object. Only obWaitAd has a countdown,
 * which tick runs down; the popup stays until it is hidden.
 */
#include "sdk/core/WaitOverlays.h"

#include "engine/time/FrameClock.h"

namespace brixo {

WaitOverlays& waitOverlays() {
  static WaitOverlays overlays;
  return overlays;
}

void WaitOverlays::showWait4ShowFull() {
  tShowWaitShowfull = 1.05f;
  if (obWaitAd) obWaitAd->show();
}

void WaitOverlays::closeWaitShowFull() {
  // A countdown of 0 means that the wait is already over, so a late call changes nothing.
  if (tShowWaitShowfull > 0) hideWaitAd();
}

void WaitOverlays::showWaitCommon() {
  showPopupShowFirstAds();
  if (PopupShowFirstAds && PopupShowFirstAds->childCount() > 1) PopupShowFirstAds->child(1).hide();
}

void WaitOverlays::showPopupShowFirstAds() {
  if (PopupShowFirstAds) PopupShowFirstAds->show();
}

void WaitOverlays::hidePopupShowFirstAds() {
  if (PopupShowFirstAds) PopupShowFirstAds->hide();
}

void WaitOverlays::tick() {
  if (tShowWaitShowfull <= 0) return;
  // Scaled time is used, so at a time scale of 0 the overlay stays up until closeWaitShowFull is
  // called.
  tShowWaitShowfull -= frameTime() * frameClock().timeScale;
  if (tShowWaitShowfull <= 0) hideWaitAd();
}

void WaitOverlays::hideWaitAd() {
  tShowWaitShowfull = 0;
  if (obWaitAd) obWaitAd->hide();
}

} // namespace brixo
