/*
 * Runs the splash on its own clock, which drives the bar, the start of the background load, its
 * activation and the end. `onUpdate` advances the clock until `finish`, which hands over directly
 * when no scene is loading. Otherwise `handOverWhenLoaded` waits for the scene, calls the flow and
 * removes the splash. `showLoading` has to come first, since updates do nothing without a flow.
 */
#include "sdk/shell/SplashLoadingCtr.h"

#include "base/Log.h"
#include "engine/content/Register.h"
#include "engine/scene/Dispatcher.h"
#include "engine/ui/Box.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/core/Whereabouts.h"
#include "sdk/shell/StartupFlow.h"

namespace brixo {
namespace {

constexpr int loadAtPercent = 20;
constexpr int activateAtPercent = 85;

} // namespace

REGISTER_COMPONENT(SplashLoadingCtr);

void SplashLoadingCtr::showLoading(StartupFlow& flow, float time) {
  flow_ = &flow;
  flow.firstOpenAd.isAllowShowFirstOpen = false;
  // The minimum of one second also covers a negative time, which the flow passes on when it has a
  // game scene to load.
  toTimeWait = std::max(time, 1.f);
  tShow = SdkUtil::CurrentTimeMilis();
  showProgress(0, 0);
  whereabouts().onChangePlacement("splash");
}

void SplashLoadingCtr::onUpdate() {
  if (!flow_) return;
  adjustSpeed();
  timeRun += frameTime() * kTime;
  const float share = progress();
  // While a scene load exists the label stops at 99, and the hand-over routine writes the 100.
  const int percent = std::min(static_cast<int>(share * 100), asyncLoadNext ? 99 : 100);
  showProgress(share, percent);

  if (timeRun >= toTimeWait) {
    finish();
  } else if (!isLoadNext) {
    if (percent >= loadAtPercent) decideLoad();
  } else if (percent >= activateAtPercent && asyncLoadNext && !asyncLoadNext->mayActivate) {
    logLine("corvelkit: splash loading 1");
    asyncLoadNext->mayActivate = true;
  }
}

void SplashLoadingCtr::adjustSpeed() {
  if (!asyncLoadNext || asyncLoadNext->isDone) {
    kTime = 1;
  } else if (asyncLoadNext->mayActivate && kTime >= 0.9f) {
    // The clock slows once the scene may activate but is not done, which gives it more time before
    // the bar is full. It returns to 1 when the load is done.
    kTime = 0.75f;
    logLine("corvelkit: splash loading 10");
  }
}

float SplashLoadingCtr::progress() const {
  // With a time of 8 seconds the bend is at 6: 3 seconds give 0.45, 6 give 0.9 and 7 give 0.95.
  const float timestep1 = 0.75f * toTimeWait;
  if (timeRun <= timestep1) return timeRun * 0.9f / 0.75f / toTimeWait;
  return std::min((timeRun - timestep1) * 0.1f / (toTimeWait * 0.25f) + 0.9f, 1.f);
}

void SplashLoadingCtr::showProgress(float share, int percent) {
  txtFill->text = fmt::format("{}%", percent);
  if (!isSlide) {
    imgFill->fill = share;
    return;
  }
  Box& bar = imgFill->node().get<Box>();
  const float wFill = Box::areaOf(*bar.node().parent()).width - 2 * bar.inset.left;
  // The size runs from `-wFill` at share 0 up to 0 at share 1; a quarter of 400 gives -300.
  bar.size.x = (share - 1) * wFill;
}

void SplashLoadingCtr::decideLoad() {
  // Set before the early return, so that the decision is taken once even when there is no scene to
  // load.
  isLoadNext = true;
  if (!flow_->loadsGameScene()) return;
  logLine("corvelkit: splash loading 0");
  asyncLoadNext = flow_->loadGameScene();
  // Activation is held back until the bar reaches `activateAtPercent` or the time runs out.
  asyncLoadNext->mayActivate = false;
  dispatcher().startRoutine(handOverWhenLoaded(this));
}

void SplashLoadingCtr::finish() {
  // The time can run out before the bar has come far enough to begin the load.
  if (!isLoadNext) decideLoad();
  txtFill->text = asyncLoadNext ? "99%" : "100%";
  flow_->firstOpenAd.isAllowShowFirstOpen = true;
  setEnabled(false);
  if (asyncLoadNext) {
    logLine("corvelkit: splash loading 2");
    asyncLoadNext->mayActivate = true;
  } else {
    flow_->onSplashFinishLoding(true);
    remove();
  }
}

void SplashLoadingCtr::remove() {
  node().hide();
  node().destroy();
}

// The waits are game time, so the splash stays behind a first-open ad until that closes.
Routine SplashLoadingCtr::handOverWhenLoaded(Ref<SplashLoadingCtr> splash) {
  while (splash && !splash->asyncLoadNext->isDone) co_await nextFrame();
  // The splash may be destroyed during a wait, so the reference is tested again after each one.
  if (!splash) co_return;
  logLine("corvelkit: splash loading 3={}", SdkUtil::CurrentTimeMilis() - splash->tShow);
  splash->txtFill->text = "100%";
  co_await waitSeconds(0.01f);
  if (splash) runGuarded([&] { splash->flow_->onSplashFinishLoding(true); });
  co_await waitSeconds(0.9f);
  if (splash) splash->remove();
}

} // namespace brixo
