/*
 * Starts the SDK and passes the engine's calls on to its parts. On creation it claims the single
 * instance, loads the session and level state, and shares the scene's nodes and font settings,
 * which the later steps rely on. The start then opens the first-ad window, begins the start-up
 * flow, sends the daily retention event, closes a level left open by the last run and brings up
 * the consent form. After that each update ticks the clocks, the ad window, the freeze and the
 * overlays.
 */
#include "sdk/shell/SDKManager.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/content/Register.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "sdk/analytics/AdjustHelper.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/analytics/ResourceReport.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/GameFreeze.h"
#include "sdk/core/InstallOrigin.h"
#include "sdk/core/ReplacementFont.h"
#include "sdk/promo/MoreGameStore.h"
#include "sdk/shell/LocalNotifications.h"
#include "sdk/shell/UpdateCheck.h"

namespace brixo {
namespace {

// Lives as long as the process, so the retention event goes out at most once per run.
bool isLogRetenrion = false;

/// Some components must get their hooks before the manager's, so all of the SDK shares one root above it.
Node& rootOf(Node& node) { return node.parent() ? rootOf(*node.parent()) : node; }

// The login is logged about 2 seconds after the start and the stored events are pushed some 5
// seconds later. These are waits of a routine, so the start itself isn't held up.
Routine startEventLog() {
  co_await waitSeconds(0.05f);
  co_await waitSeconds(2);
  Myapi::LogEventApi::Instance().logLogin();
  co_await waitSeconds(5);
  Myapi::LogEventApi::Instance().pushMemLog();
}

Routine takeScreenshot(TakeScreenShootCallback cb) {
  // Waits for the frame to be finished, so that the capture holds the whole picture.
  co_await endOfFrame();
  if (cb) cb(renderer().capture());
}

} // namespace

REGISTER_COMPONENT(SDKManager);

void SDKManager::onCreate() {
  setLogFilter(isDisableLog ? LogFilter::ErrorsOnly : LogFilter::Everything);
  // A second manager, as when its scene is loaded again, removes its whole root here, before it
  // can load state or subscribe to anything.
  if (!claimInstance()) {
    setEnabled(false);
    return rootOf(node()).destroy();
  }
  loadState();
  shareSceneValues();
  resourceChanged_ = GameRes::CBLogRes.subscribe(reportResourceChange);
  updateCheckDue_ = FIRhelper::CBCheckUpdate.subscribe(UpdateCheck::checkUpdate);
  rootOf(node()).keepAcrossScenes();
}

void SDKManager::loadState() {
  SessionClock& clock = sessionClock();
  clock.load();
  installOrigin().load();
  logLine("corvelkit: sdkmanager timeEnterGame={} session={} timeEnterSession={}", text::number(clock.timeEnterGame),
          clock.counSessionGame, text::number(clock.timeEnterSession));
  GameRes::transLevelOld2New();
  clock.countDay();
  // Brings back the mark of an open play, which onStart() checks.
  levelPlay_.load();
}

void SDKManager::shareSceneValues() {
  waitOverlays().PopupShowFirstAds = PopupShowFirstAds;
  // The other popups become siblings of the first-ad popup, so that node must be set in the scene
  // and have a parent.
  prompts_.popupParent = PopupShowFirstAds->parent();
  prompts_.canvasUpdate = canvasUpdate;
  // Must follow the two lines above: a damaged save brings up its notice at once, and that needs
  // popupParent.
  prompts_.watchSaves();
  ReplacementFont::fontReplace = fontReplace;
  ReplacementFont::fontSize = fontSize;
  ReplacementFont::lineSpacing = lineSpacing;
}

void SDKManager::onStart() {
  logStartupEvent("game_0_start");
  getDeviceId();
  runGuarded([this] { startup_.firstOpenAd.openWindow(); });
  startup_.begin(CanvasLoading, IndexSceneLoading > 0);
  isAlowShowAppOpenAd = false;
  startRoutine(startEventLog());
  moreGameStore().loadMoreGame();
  moreGameStore().downMoreGame();
  logRetention();
  after(10, scheduleLocalNotifications);
  // A play still marked open was cut off in the last run. Its level and mode come from the
  // preferences, but its timer is gone, so it is reported with 0 seconds.
  if (levelPlay_.isPlaying()) onEndGame(Myapi::LevelPassStatus::EndOther, "terminate");
  checkShowCMP();
  preloadChooserAd();
}

void SDKManager::logRetention() {
  // The order matters: on a day already counted the first test returns early and leaves the flag
  // untouched.
  if (!sessionClock().flagNewDay || std::exchange(isLogRetenrion, true)) return;
  logLine("corvelkit: sdkmanager Adjust Helper log retention");
  AdjustHelper::LogEvent(AdjustEventName::Retention);
}

void SDKManager::checkShowCMP() {
  logLine("corvelkit: sdkmanager ShowCMP");
  ConsentForm::showCMP();
}

void SDKManager::preloadChooserAd() {
  if (prefs().getInt("cf_show_langage", AppConfig::Flag_show_langeAge) <= 0) return;
  const auto preload = [] {
    // Looked up when the queued action runs, not when it is queued, since the ads may be absent at
    // either moment.
    if (ShellAds* ads = shellAds()) ads->preloadNative("nt_chose_langage");
  };
  AdsProcessCB::Instance().Enqueue(preload, 3);
}

void SDKManager::onUpdate() {
  sessionClock().tick();
  levelPlay_.tick();
  startup_.firstOpenAd.tick();
  gameFreeze().tick();
  waitOverlays().tick();
}

void SDKManager::onPause(bool paused) {
  logLine("corvelkit: sdkmanager pause={}", text::boolean(paused));
  // Runs on pause and on resume alike, while the session check below is for the pause only.
  closeWaitShowFull();
  if (paused) sessionClock().checkNewSession("pause", 0);
  adClickGate().onPause(paused);
}

void SDKManager::onQuit() { Myapi::LogEventApi::Instance().queueUnanswered(); }

void SDKManager::Screenshot(TakeScreenShootCallback cb) {
  logLine("corvelkit: sdkmanager Screenshot");
  startRoutine(takeScreenshot(std::move(cb)));
}

void SDKManager::OnLowMemory() {
  FIRhelper::logEvent("app_low_mem");
  if (prefs().getInt("is_unload_when_lowmem") == 1) Picture::releaseUnused();
}

bool SDKManager::onMessage(std::string_view method, const std::optional<std::string>&) {
  // False tells the caller that the message wasn't handled here.
  if (method != "OnLowMemory") return false;
  OnLowMemory();
  return true;
}

} // namespace brixo
