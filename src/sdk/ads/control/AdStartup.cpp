/*
 * Prepares the ad system at launch, starts the network adapters and schedules the first loads.
 * create fills the adapters and reads stored settings, and start then applies the day's
 * configuration and begins initialisation. initAds runs once and launches loadStart, which spaces
 * out the first requests. An interstitial that may only show late is instead watched by tick.
 */
#include "sdk/ads/control/AdStartup.h"

#include "base/Log.h"
#include "sdk/ads/AdNetworkId.h"
#include "sdk/ads/Mediation.h"
#include "sdk/core/AdSkip.h"
#include "sdk/core/DeviceIdentity.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/SessionClock.h"
#include "sdk/core/WaitOverlays.h"

namespace brixo {

void AdStartup::create() {
  peers.adapters.fill(ads);
  ads.useNativeCollapse = prefs().getInt("cf_use_native_cl", 1);
  ads.isNtclCloseWhenClick = prefs().getInt("cf_ntcl_clos_w_click");
  ads.FbntFullECPMCurr = prefs().getInt("fbntfull_ecpm_curr");
  ads.islogttttttt = prefs().getInt("mem_is_log_ttt");
  AdSkip::isApplyLogicSkip = prefs().getInt("cf_logic_skip", 3);
  waitOverlays().obWaitAd = ads.obWaitAd;
  peers.fullRw.load();
  // The configuration has to be loaded before counters.load, which copies the daily totals from
  // it.
  cf.loadFromPlayerPrefs();
  peers.showing.setIsAdsShowing(false);
  peers.counters.load();
}

void AdStartup::start() {
  cf.checkDayActive();
  peers.counters.checkTotalShowGiftFull();
  ads.isNewlogFirtOpen = prefs().getInt("cf_open_newlogicn", 24);
  // May parse other step lists into the configuration, so it comes before the lists are built from
  // it.
  peers.config.checkSpecialCon(true);
  peers.lists.initAll();
  // withRegionalSource exchanges sources only while this is 1, so the step texts parsed above
  // still saw the earlier value.
  ads.statusLogicIron = 0;
  wrapperInitAds();
  ads.after(7, [this] { onAdsInitSuc(); });
  peers.removal.checkRemoveAdsInterval();
  GameHelperAndroid::cfCheckAdErr(prefs().getInt("cf_check_ad_err") == 1);
  logEvents({"splash_session"});
  planFirstInterstitial();
  GameHelperAndroid::configAppOpenAd(cf.OpenAdTimeBg);
}

void AdStartup::tick() {
  if (!isCheckLoadFullStart || !isFullStartNear()) return;
  // Cleared before the load, so that the request is made once and not on each tick.
  isCheckLoadFullStart = false;
  logLine("corvelkit: ads helper load full when fullTimeStart={0}", cf.fullTimeStart);
  ads.loadFull4ThisTurn(AdsBase::PLFullDefault, GameRes::LevelCommon());
}

void AdStartup::wrapperInitAds() {
  if (DeviceIdentity::isRequestIDFA()) {
    DeviceIdentity::requestIDFA();
    // With an IDFA request pending, the adapters start 10 seconds later instead of at once.
    ads.after(10, [this] { initAds(); });
  } else {
    initAds();
  }
  const Ref<AdsBase> lower = peers.adapters.find(adId::admobLow);
  if (!lower || ads.isShowOpenAds(true) <= 0) return;
  post(0.2f, guarded(lower, [lower] { lower->loadFull(AdsBase::PLFullSplash, {}); }));
}

Routine AdStartup::waitIosInitAds() {
  co_await waitSeconds(0.5f);
  wrapperInitAds();
}

void AdStartup::initAds() {
  // Several paths lead here; the exchange makes the second and later calls do nothing.
  if (std::exchange(isinitCall, true)) return;
  // Each adapter has its own guard, rather than one around the whole loop.
  for (AdsBase* adapter : peers.adapters.all()) runGuarded([&] { adapter->InitAds(); });
  ads.startRoutine(loadStart());
}

void AdStartup::onAdsInitSuc() {
  // Set first, so that whatever replayWaiting starts already finds the networks counted as
  // started.
  isInitSuc = true;
  peers.banners.replayWaiting();
}

void AdStartup::planFirstInterstitial() {
  // Below 30 there is nothing to wait for. The flag is only ever raised here, so a repeated call
  // after a configuration change cannot cancel a planned load.
  if (cf.fullTimeStart >= 30 && !isFullStartNear()) isCheckLoadFullStart = true;
}

Routine AdStartup::loadStart() {
  // The waits add up: the opening ad is requested after about 0.2 seconds, the interstitial after
  // 2.3 and the rewarded ad after 8.3. The flags are read when their turn comes, so a setting that
  // changes meanwhile still counts.
  co_await waitSeconds(0.2f);
  if (ads.isShowOpenAds(true) > 0) loadFirstOpenAd();
  co_await waitSeconds(2.1f);
  if (ads.isFullLoadStart) ads.loadFull4ThisTurn(AdsBase::PLFullSplash, GameRes::LevelCommon());
  if (!ads.isGiftLoadStart) co_return;
  co_await waitSeconds(6);
  ads.loadGift4ThisTurn(AdsBase::PLGiftDefault, GameRes::LevelCommon());
}

void AdStartup::loadFirstOpenAd() {
  ads.loadFull4ThisTurn(AdsBase::PLFullSplash, GameRes::LevelCommon(), {.isSplash = true});
  const bool usesOpenFormat = cf.OpenAdShowtype == 0 || cf.OpenAdShowtype == 2 || cf.OpenAdShowtype == 3;
  // The app-open format is loaded besides the splash interstitial, not instead of it.
  if (usesOpenFormat && cf.OpenAdFlagOpenFormat == 0) GameHelperAndroid::loadAppOpenAd(ads.OpenAdIdAndroid);
}

// With fullTimeStart at 90 this turns true once timeEnterGame reaches 60.
bool AdStartup::isFullStartNear() const { return sessionClock().timeEnterGame >= cf.fullTimeStart - 30.0; }

} // namespace brixo
