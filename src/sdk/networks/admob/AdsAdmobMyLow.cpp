/*
 * Sets up the low-floor interstitials. The format is connected to the events of its own bridge,
 * and then the placement list is filled once in a process, from the stored lines and the built-in
 * ones.
 */
#include "sdk/networks/admob/AdsAdmobMyLow.h"

#include "base/Log.h"
#include "engine/content/Register.h"
#include "engine/storage/Preferences.h"
#include "sdk/ads/config/AdIdsConfig.h"
#include "sdk/core/LoggedFailure.h"
#include "sdk/networks/admob/UnitLists.h"

namespace brixo {

REGISTER_COMPONENT(AdsAdmobMyLow);

void AdsAdmobMyLow::onStart() {
  interstitial_.listenTo(AdsAdmobMyLowBridge::events);
  if (std::exchange(isdoinit, false)) {
    initIdLow(prefs().getText("mem_ad_placement_low", AdIdsConfig::AdmobPlFullImg.read()));
  }
  fullAdNetwork = giftAdNetwork = "admob";
}

void AdsAdmobMyLow::initIdLow(const std::string& slid) {
  logLine("corvelkit: ads full admobmyLow init ids={}", slid);
  UnitLists lists(*this, &AdsBase::dicPLFull);
  // A failure in these lines is logged and goes no further, so the built-in ones below are still
  // added.
  logFailureOf([&] { lists.add(slid, true); }, "corvelkit: ads full admobmyLow initIdLow ex=");
  lists.add(AdIdsConfig::AdmobPlFullImg.read(), false);
  if (const size_t leftOver = lists.makeChainedTwin(slid)) logLine("ads full admobmy init pl=2.count={}", leftOver);
}

} // namespace brixo
