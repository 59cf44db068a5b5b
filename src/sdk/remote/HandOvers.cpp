/*
 * Thin forwarding functions that take a remote value to whoever uses it, so that the key tables
 * need no knowledge of the adapters. Some targets are static and take the value at any time; the
 * others are instances, which are looked up for each call and passed over when missing. Nothing is
 * queued for a target that appears later.
 */
#include "sdk/remote/HandOvers.h"

#include "sdk/ads/AdsHelper.h"
#include "sdk/networks/absent/AdsAFbMy.h"
#include "sdk/networks/absent/AdsMaxMy.h"
#include "sdk/networks/admob/AdsAdmobMy.h"
#include "sdk/networks/admob/AdsAdmobMyLow.h"
#include "sdk/networks/audio/AdAudioHelper.h"
#include "sdk/networks/billboard/GoogleHelper.h"
#include "sdk/shell/tuning/AutoPerformanceOptimizer.h"

namespace brixo::HandOvers {
namespace {

// The slot is a pointer to a member of AdsHelper, typed as the base, and the caller names the
// adapter it expects there.
template <class Adapter>
Ref<Adapter> inSlot(Ref<AdsBase> AdsHelper::*slot) {
  // Null when there is no AdsHelper, so each caller tests the result before use.
  return AdsHelper::Exists() ? (AdsHelper::Instance().*slot).as<Adapter>() : nullptr;
}

} // namespace

void setCfNtdayClick(Text tuning) { AdsAdmobMy::setCfNtdayClick(tuning); }

void setCfNtClFbExcluse(Text tuning) { AdsAdmobMy::setCfNtClFbExcluse(tuning); }

void setCfNtCl(Text tuning) { AdsAdmobMy::setCfNtCl(tuning); }

void targetTing(Text targeting) { AdsAdmobMy::targetTing(targeting); }

void setTypeBnnt(int type) { AdsAdmobMy::setTypeBnnt(type); }

void setTimeDeltaLoad(int seconds) { AdsAdmobMy::timeDeltaLoad = seconds; }

void initIdLow(Text line) {
  if (const auto lower = inSlot<AdsAdmobMyLow>(&AdsHelper::adsAdmobMyLower)) lower->initIdLow(line);
}

void setCfNtFull(Text tuning) {
  AdsAdmobMy::setCfNtFull(tuning);
  if (const auto adapter = inSlot<AdsMaxMy>(&AdsHelper::adsApplovinMaxMy)) adapter->setCfNtFull(tuning);
}

void setCfNtFullFbExcluse(Text tuning) {
  AdsAdmobMy::setCfNtFullFbExcluse(tuning);
  if (const auto adapter = inSlot<AdsAFbMy>(&AdsHelper::adsFb)) adapter->setCfNtFullFbExcluse(tuning);
}

// Reaches only the adapter in the adsFb slot; the AdMob tuning stays as it is, unlike in the two
// functions above.
void setCfNtFullFb(Text tuning) {
  if (const auto adapter = inSlot<AdsAFbMy>(&AdsHelper::adsFb)) adapter->setCfNtFull(tuning);
}

void setFbPerPost(int percent) { AdsAFbMy::FbPerPost = percent; }

void initListIds(Text ids) {
  if (GoogleHelper::Exists()) GoogleHelper::Instance().initListIds(ids);
}

void setCountShowAudioMob(int count) {
  if (AdAudioHelper::Exists()) AdAudioHelper::Instance().CfCountShowAudioMob = count;
}

void setFlagCheckDevice4Ads(int flag) {
  // The flag is set before the check is run, so the check already finds the new value in place.
  AutoPerformanceOptimizer::flagCheckDevice4Ads = flag;
  AutoPerformanceOptimizer::checkChangeLogicAdsLowRam();
}

} // namespace brixo::HandOvers
