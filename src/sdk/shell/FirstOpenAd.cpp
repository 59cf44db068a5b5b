/*
 * Decides when the first full-screen ad of a run is tried and which format gets the chance. Tries
 * come from three places: the window's looks, the end of the one-second overlay, and the hand-over
 * from loading. They meet in doShowFirst, which refuses or goes on to showByMode, and that freezes
 * the game on success. The window counts as closed once its clock has reached its length, which is
 * why closeWindow simply sets a large number.
 */
#include "sdk/shell/FirstOpenAd.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/time/FrameClock.h"
#include "sdk/core/AdClickGate.h"
#include "sdk/core/GameFreeze.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/SessionClock.h"
#include "sdk/core/WaitOverlays.h"
#include "sdk/core/Whereabouts.h"

namespace brixo {
namespace {

constexpr float lookInterval = 0.5f;
/// After this long an interstitial may stand in for an app-open ad that has not come.
constexpr float appOpenAdPatience = 12;
/// Modes from here on are those below it, without a chained second ad.
constexpr int singleAdModes = 20;

bool showPluginAd() {
  // Set before the call, and left set when the call is refused.
  whereabouts().currPlacement = "full_splash";
  if (!GameHelperAndroid::showAppOpenAd()) return false;
  // This ad reports no start, at which the others take the overlay down.
  waitOverlays().hidePopupShowFirstAds();
  return true;
}

} // namespace

void FirstOpenAd::openWindow() {
  ShellAds* ads = shellAds();
  if (!ads) return closeWindow();
  if (ads->isRemoveAds()) {
    logLine("corvelkit: sdkmanager removeads not show first");
    closeWindow();
  } else if (const int answer = ads->isShowOpenAds(); answer == 0 || answer == 1) {
    logLine("corvelkit: sdkmanager ads open isshowopen={}", answer);
    closeWindow();
  }
}

void FirstOpenAd::tick() {
  if (ShellAds* ads = shellAds()) tickWindow(*ads);
  if (stateShowFirstAds == 1) tickOverlaySecond();
}

void FirstOpenAd::tickWindow(ShellAds& ads) {
  const auto rules = ads.firstOpenRules();
  const auto length = static_cast<float>(rules.OpenAdTimeWaitShowFirst);
  // Covers a window that has run its length as well as one closed by closeWindow.
  if (tcheckFirstShow >= length) return;
  // With the game stopped, scaled frame time is zero and the window would never end, so real time
  // is counted then.
  tcheckFirstShow += frameClock().timeScale <= 0.00001f ? unscaledFrameTime() : frameTime();
  if (ads.isShowFulled()) return closeWindow();

  // True in a single tick, as the next one returns at the length test. The last look therefore
  // happens once, even if half a second has not passed since the one before.
  const bool hasRunOut = tcheckFirstShow >= length;
  // tpreCheck starts at -1, so the first tick looks at once.
  if (tcheckFirstShow - tpreCheck < lookInterval && !hasRunOut) return;
  tpreCheck = tcheckFirstShow;
  // The clock has already moved on: a time in which looking is not allowed still uses up the
  // window.
  if (!isAllowShowFirstOpen) return;
  const int type = rules.OpenAdShowtype;
  type == 0 || type == 2 || type == 4 ? lookForAppOpenAd(ads, type, hasRunOut)
                                      : lookForInterstitial(ads, type, hasRunOut);
}

// Types 0 and 4 wait for an app-open ad and nothing else. Type 2 may fall back: from 12 seconds on
// to an interstitial that is ready, and at the end of the window to whatever doShowFirst can find.
void FirstOpenAd::lookForAppOpenAd(ShellAds& ads, int showType, bool hasRunOut) {
  if (GameHelperAndroid::isAppOpenAdLoaded()) {
    showFromWindow("corvelkit: sdkmanager doShowFirst Update1");
  } else if (showType == 2 && hasRunOut) {
    stateShowFirstAds = 0;
    logLine("corvelkit: sdkmanager doShowFirst Update2");
    doShowFirst();
  } else if (showType == 2 && tcheckFirstShow >= appOpenAdPatience && ads.isSplashFullReady()) {
    showFromWindow("corvelkit: sdkmanager doShowFirst Update3");
  }
}

void FirstOpenAd::lookForInterstitial(ShellAds& ads, int showType, bool hasRunOut) {
  if (ads.isSplashFullReady()) {
    // The window closes first, so that no further look starts while the overlay counts its second
    // in tickOverlaySecond.
    closeWindow();
    stateShowFirstAds = 1;
    timeCount4ShowFirstAds = 0;
    waitOverlays().showPopupShowFirstAds();
    // Stops the game under the overlay, which is why that second is measured in unscaled time.
    frameClock().timeScale = 0;
    logLine("corvelkit: sdkmanager wait show first ok");
  } else if (showType == 3 && hasRunOut) {
    showFromWindow("corvelkit: sdkmanager doShowFirst Update4");
  }
}

void FirstOpenAd::showFromWindow(std::string_view line) {
  closeWindow();
  logLine(line);
  doShowFirst();
}

void FirstOpenAd::tickOverlaySecond() {
  timeCount4ShowFirstAds += unscaledFrameTime();
  if (timeCount4ShowFirstAds < 1) return;
  stateShowFirstAds = 0;
  logLine("corvelkit: sdkmanager doShowFirst Update5");
  // Whatever the reason for a refusal, this second froze the game.
  if (!doShowFirst()) endOverlay();
}

void FirstOpenAd::checShowFirst() {
  const int firstSession = prefs().getInt("cf_show_first_open", 1);
  const int session = sessionClock().counSessionGame;
  logLine("corvelkit: sdkmanager checShowFirst onfn loading isfirst={}, counSessionGame={}", firstSession, session);
  // With a stored 3, sessions 1 and 2 make no try here; with nothing stored, the first session
  // already does.
  if (session >= firstSession) doShowFirst();
  // Only a value of 2 lets the window go on looking after the hand-over.
  if (shellAds() && shellAds()->firstOpenRules().OpenAdIsShowFirstOpen != 2) isAllowShowFirstOpen = false;
}

bool FirstOpenAd::doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
  logLine("corvelkit: sdkmanager doShowFirst isSetAllowShowFirst={}, isAllow={}, isAdsShowFirsted={}",
          text::boolean(isSetAllowShowFirst), text::boolean(isAllow), text::boolean(isAdsShowFirsted));
  ShellAds* ads = shellAds();
  const bool areAdsRemoved = ads && ads->isRemoveAds();
  if (areAdsRemoved) isAllowShowFirstOpen = false;
  // isAdsShowFirsted is true until an ad has shown. This refusal touches neither overlay nor time
  // scale; tickOverlaySecond clears them itself.
  if (areAdsRemoved || !isAdsShowFirsted) return false;
  if (!ads || ads->isShowFulled()) {
    endOverlay();
    return false;
  }
  if (isSetAllowShowFirst) isAllowShowFirstOpen = isAllow;
  return showByMode(ads->firstOpenRules());
}

bool FirstOpenAd::showByMode(const ShellAds::FirstOpenRules& rules) {
  const int mode = rules.isNewlogFirtOpen;
  const bool mayChain = mode < singleAdModes;
  // With nothing stored the chained ad waits for session 1000. Modes from 20 up do not get one at
  // all.
  const bool second = mayChain && sessionClock().counSessionGame >= prefs().getInt("cf_ss_show2_first", 1000);
  // Mode 23 is tried as 3 without a second ad, mode 3 as 3 with one if the session count allows. A
  // negative mode shows nothing.
  if (mode >= 0 && showAppOpenAdFirst(mayChain ? mode : mode - singleAdModes, rules.OpenAdFlagOpenFormat, second)) {
    logLine("corvelkit: sdkmanager doShowFirst show newlogic={}", mode);
    closeWindow();
    gameFreeze().freeze();
    return true;
  }
  logLine("corvelkit: sdkmanager doShowFirst not show newlogic={}", mode);
  waitOverlays().hidePopupShowFirstAds();
  // Undoes a freeze that may have been in force, so a refused try does not leave the game
  // standing.
  gameFreeze().thaw();
  return false;
}

bool FirstOpenAd::showAppOpenAdFirst(int flagShow, int flagShowFormatOpen, bool allow2) {
  logLine("corvelkit: ads open GameHelper showAppOpenAdFirst isAlowShowAppOpenAd={} flagShow={} low2={}",
          text::boolean(isAlowShowAppOpenAd), flagShow, text::boolean(allow2));
  ShellAds* ads = shellAds();
  if (!isAlowShowAppOpenAd || !ads || ads->isShowOpenAds() < 1) {
    // A false flag blocks one try only: the refusal itself sets it back to true for the next.
    isAlowShowAppOpenAd = true;
    return false;
  }
  // Formats are tried in turn, and the first that shows ends the search. A flag of 1 tries the
  // lower splash ad, 2 that one and then the splash ad, 3 or more the splash ad alone, and 0
  // neither. The app-open ad comes last, if the format is 0.
  if ((flagShow == 1 || flagShow == 2) && ads->showLowerSplashFull()) return true;
  // The flag also selects the variant: 2 passes -1, 3 passes 0, 4 passes 1.
  if (flagShow >= 2 && ads->showSplashFull(flagShow - 3, allow2)) return true;
  return flagShowFormatOpen == 0 && showPluginAd();
}

void FirstOpenAd::endOverlay() {
  waitOverlays().hidePopupShowFirstAds();
  frameClock().timeScale = 1;
}

void FirstOpenAd::onFirstAdShow() {
  closeWindow();
  isAdsShowFirsted = false;
}

} // namespace brixo
