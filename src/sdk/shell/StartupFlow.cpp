/*
 * Leads the start from the splash to the event that lets the game begin. `begin` either creates a
 * splash, which later calls `onSplashFinishLoding`, or calls it directly. That hand-over tries the
 * first-open ad and then opens a chooser, or ends the step if there is none to open.
 * `onCloseLangAge` waits for the scene load kept in `gameScene_` before it raises the event.
 */
#include "sdk/shell/StartupFlow.h"

#include "base/Log.h"
#include "engine/content/Content.h"
#include "engine/scene/Dispatcher.h"
#include "sdk/analytics/AppsFlyerHelperScript.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/AdClickGate.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/SessionClock.h"
#include "sdk/core/Whereabouts.h"
#include "sdk/shell/SplashLoadingCtr.h"
#include "sdk/shell/choosers/Choosers.h"

namespace brixo {

namespace {

/// A start reaches the game in seconds, whatever the remote configuration says.
int boundedSplash(int seconds) {
  // This sets only an upper bound; zero and negative values pass through and are told apart in
  // `begin`.
  if (seconds <= AppConfig::MostWaitSplash) return seconds;
  logLine("corvelkit: splash time_splash_scr={} is more than the {} seconds that a splash may last", seconds,
          AppConfig::MostWaitSplash);
  return AppConfig::MostWaitSplash;
}

} // namespace

void logStartupEvent(const std::string& name) {
  FIRhelper::logEvent(name);
  AppsFlyerHelperScript::logEvent(name);
}

void StartupFlow::begin(Ref<Node> canvas, bool loadsGameScene) {
  loadsGameScene_ = loadsGameScene;
  const float time = getTimeSplash();
  // A negative time still gets a splash if a scene must be loaded, and `showLoading` raises it to
  // one second. A time of 0 never gets one.
  if (time > 0 || (time < 0 && loadsGameScene)) {
    splashLoadingCtr = create<SplashLoadingCtr>("Popup/PopupSplashLoading", {.parent = canvas});
    logStartupEvent("game_1_showloading");
    splashLoadingCtr->showLoading(*this, time);
  } else {
    // The load starts before the hand-over, because closing the chooser step passes `gameScene_`
    // to the routine that waits for it.
    if (loadsGameScene) loadGameScene();
    onSplashFinishLoding(false);
  }
}

float StartupFlow::getTimeSplash() {
  // Both conditions must hold: at most one counted session and a `timeEnterGame` below 10. The
  // stored splash time is then ignored.
  const bool isNewPlayer = sessionClock().counSessionGame <= 1 && sessionClock().timeEnterGame < 10;
  return static_cast<float>(isNewPlayer ? AppConfig::FirstWaitSplash
                                        : boundedSplash(prefs().getInt("time_splash_scr", AppConfig::WaitSplash)));
}

void StartupFlow::updateTimeSplash(int timeSplash) {
  if (splashLoadingCtr) splashLoadingCtr->updateTimeSplash(boundedSplash(timeSplash));
}

std::shared_ptr<SceneLoad> StartupFlow::loadGameScene() { return gameScene_ = sceneLoader().loadInBackground("Game"); }

void StartupFlow::onSplashFinishLoding(bool isSetAllowShowFirstOpen) {
  logLine("corvelkit: sdkmanager onSplashFinishLoding");
  logStartupEvent("game_2_finishloading");
  // From here on `updateTimeSplash` has no effect.
  splashLoadingCtr = nullptr;
  whereabouts().isCallShowSplash = true;
  if (isSetAllowShowFirstOpen) firstOpenAd.isAllowShowFirstOpen = true;
  isAlowShowAppOpenAd = true;
  // No failure of an ad may keep the player from the game.
  runGuarded([this] {
    if (ShellAds* ads = shellAds()) ads->hideRectangles();
    firstOpenAd.checShowFirst();
  });
  openLanguageAndAgeStep();
}

void StartupFlow::openLanguageAndAgeStep() {
  // If a chooser opens, the game waits until `onCloseLangAge` is called from outside.
  if (!Choosers::openFirst()) onCloseLangAge();
}

void StartupFlow::onCloseLangAge() { dispatcher().startRoutine(startGameWhenActive(gameScene_)); }

// Without a splash the step can end before the game scene, and with it the subscriber, is there.
Routine StartupFlow::startGameWhenActive(std::shared_ptr<const SceneLoad> load) {
  while (load && !load->isDone) co_await nextFrame();
  // Without a load to wait for, the loop is skipped and the event is raised directly.
  CBFinishShowLanAge.raise(0);
}

} // namespace brixo
