/*
 * Supplies the constants with which the shared TwinAdapter serves Yandex: unit ids, event names
 * and the way to its bridge. The behaviour itself lies in the base class, which reads these
 * traits.
 */
#include "sdk/networks/mytarget_yandex/AdsMyYandex.h"

#include "engine/content/Register.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/ads/config/AdIdsConfig.h"
#include "sdk/networks/mytarget_yandex/AdsMyYandexBridge.h"

namespace brixo {
namespace {

// The two names differ: getname() answers "myYandex", while load and click reports carry "yandex".
// With `clearsLoadedAtShow` on, a successful show marks the ad as used at once, so the next load
// need not wait for its end.
constexpr TwinTraits networkTraits{
    .name = "myYandex",
    .word = "yandex",
    .bannerUnits = {&ObjectAdsCf::yandexStepFloorECPMBanner, AdIdsConfig::YandexBnFloor,
                    "corvelkit: bn myYandex initBanner ex="},
    .fullUnits = {&ObjectAdsCf::yandexStepFloorECPMFull, AdIdsConfig::YandexFullFloor,
                  "corvelkit: full myYandex initFull ex="},
    .giftUnits = {&ObjectAdsCf::yandexStepFloorECPMGift, AdIdsConfig::YandexGiftFloor,
                  "corvelkit: gift myYandex initGift ex="},
    .fullEvents = {"ads_full_yandex_load", "ads_full_yandex_load_1", "ads_full_yandex_load_0", "ads_full_yandex_imp"},
    .giftEvents = {"ads_gift_yandex_load", "ads_gift_yandex_load_1", "ads_gift_yandex_load_0", "ads_gift_yandex_imp"},
    .clearsLoadedAtShow = true,
    .events = AdsMyYandexBridge::events,
    .relay = []() -> TwinIF* { return AdsMyYandexBridge::Find(); },
};

} // namespace

REGISTER_COMPONENT(AdsMyYandex);

AdsMyYandex::AdsMyYandex() : TwinAdapter(networkTraits) {}

} // namespace brixo
