/*
 * Translates the shell's small set of ad requests into calls on the AdsHelper singleton, filling
 * in the placement, flags and options that the shell doesn't need to know. The two splash calls
 * also pass a callback that follows the ad's states, taking down the waiting popup and lifting the
 * game's freeze. They differ in which states count as the end of the ad.
 */
#include "sdk/shell/MediationLink.h"

#include "engine/content/Register.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/core/GameFreeze.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/WaitOverlays.h"

namespace brixo {
namespace {

using corvel::sdk::AdsHelper;

constexpr const char* splashPlacement = "full_splash";

AdsHelper& controller() { return AdsHelper::Instance(); }

// Both outcomes end the wait: an ad that failed to show may bring no close state to wait for.
bool endsFirstAd(AD_State state) { return state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE; }

// Builds the callback for a splash ad; hasEnded is a plain function pointer, so it can be copied
// into the lambda with no lifetime to mind.
AdCallBack releasingWhen(bool (*hasEnded)(AD_State)) {
  return [hasEnded](AD_State state) {
    // The popup goes as soon as the ad shows, or at the end if it didn't show. The freeze is held
    // until the end, so the game stays still behind the ad.
    if (state == AD_State::AD_SHOW || hasEnded(state)) waitOverlays().hidePopupShowFirstAds();
    if (hasEnded(state)) gameFreeze().release();
  };
}

} // namespace

REGISTER_COMPONENT(MediationLink);

ShellAds::FirstOpenRules MediationLink::firstOpenRules() {
  const auto& config = *controller().currConfig;
  return {.OpenAdTimeWaitShowFirst = config.OpenAdTimeWaitShowFirst,
          .OpenAdShowtype = config.OpenAdShowtype,
          .OpenAdIsShowFirstOpen = config.OpenAdIsShowFirstOpen,
          .OpenAdFlagOpenFormat = config.OpenAdFlagOpenFormat,
          .isNewlogFirtOpen = controller().isNewlogFirtOpen};
}

bool MediationLink::isRemoveAds() { return AdsHelper::isRemoveAds(0); }
int MediationLink::isShowOpenAds() { return controller().isShowOpenAds(true); }
bool MediationLink::isShowFulled() { return controller().isShowFulled; }
bool MediationLink::isSplashFullReady() { return controller().isFull4Show(splashPlacement, true, true); }

bool MediationLink::showLowerSplashFull() {
  // Without a lower floor the answer is false and no callback is made, so nothing here lifts a
  // freeze in that case.
  const auto lowerFloor = controller().adsAdmobMyLower;
  return lowerFloor && lowerFloor->showFull(splashPlacement, 0, false, releasingWhen(endsFirstAd));
}

bool MediationLink::showSplashFull(int typeShowImg, bool allow2) {
  FullOptions options = FullOptions::plain(typeShowImg, releasingWhen(endsShow));
  options.isAllowShow2 = allow2;
  return controller().showFull(splashPlacement, GameRes::LevelCommon(), std::move(options));
}

void MediationLink::hideRectangles() {
  controller().hideBannerRect();
  controller().hideRectNt();
}

void MediationLink::preloadNative(const std::string& placement) { controller().loadNative(placement, true); }
void MediationLink::checkChangeSpecialCon() { controller().checkChangeSpecialCon(); }
void MediationLink::configWithRegion() { controller().configWithRegion(false); }
void MediationLink::setDefaultEcpm(float ecpm) { controller().FbntFullECPMdefault = ecpm; }

} // namespace brixo
