/*
 * Supplies the constants with which the shared TwinAdapter serves myTarget: unit ids, event names
 * and the way to its bridge. The behaviour itself lies in the base class, which reads these
 * traits.
 */
#include "sdk/networks/mytarget_yandex/AdsMyTarget.h"

#include "engine/content/Register.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/ads/config/AdIdsConfig.h"
#include "sdk/networks/mytarget_yandex/AdsMyTargetBridge.h"

namespace brixo {
namespace {

// TwinAdapter keeps a reference to this constant, so it must have static storage. The relay is
// looked up at each call and can be null, which callers check. With `clearsLoadedAtShow` off,
// TwinFullScreen::show leaves `isloaded` as it is.
constexpr TwinTraits networkTraits{
    .name = "mytarget",
    .word = "mytarget",
    .bannerUnits = {&ObjectAdsCf::mytargetStepFloorECPMBanner, AdIdsConfig::TargetBnFloor,
                    "corvelkit: bn mytarget initBanner ex="},
    .fullUnits = {&ObjectAdsCf::mytargetStepFloorECPMFull, AdIdsConfig::TargetFullFloor,
                  "corvelkit: mytarget initFull ex="},
    .giftUnits = {&ObjectAdsCf::mytargetStepFloorECPMGift, AdIdsConfig::TargetGiftFloor,
                  "corvelkit: ads gift mytarget initGift ex="},
    .fullEvents = {"ads_full_target_load", "ads_full_target_load_1", "ads_full_target_load_0", "ads_full_target_imp"},
    .giftEvents = {"ads_gift_target_load", "ads_gift_target_load_1", "ads_gift_target_load_0", "ads_gift_target_imp"},
    .clearsLoadedAtShow = false,
    .events = AdsMyTargetBridge::events,
    .relay = []() -> TwinIF* { return AdsMyTargetBridge::Find(); },
};

} // namespace

REGISTER_COMPONENT(AdsMyTarget);

AdsMyTarget::AdsMyTarget() : TwinAdapter(networkTraits) {}

} // namespace brixo
