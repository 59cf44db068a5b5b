/*
 * Settles the ids that a network adapter works with, and queues the work that follows its ads.
 * onCreate fills the ids before it calls AdsAwake, so the adapter's own start can read them.
 * Later, setId changes an id both in memory and in the preferences, under the key that onCreate
 * reads. Reloads after a close and queued answers go through post.
 */
#include "sdk/ads/adapter/AdsBase.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "platform/Settings.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/GameRes.h"

namespace brixo {
namespace {

constexpr float reloadDelay = 2;

/// Empty for an id that the network does not use.
std::string networkSetting(int adsType, std::string_view name) {
  const auto value = settings().find(fmt::format("ads.network{}.{}", adsType, name));
  return value ? value->asText() : "";
}

} // namespace

void AdsBase::onCreate() {
  // A value set on the component wins over the network's setting. For the banner, full and gift
  // ids, a stored preference wins over both.
  const auto builtIn = [this](std::string_view name, const std::string& ofScene) {
    return ofScene.empty() ? networkSetting(adsType, name) : ofScene;
  };
  appId = builtIn("android_app_id", android_app_id);
  bannerId = prefs().getText(idKey("mem_df{0}_bn_id"), builtIn("android_bn_id", android_bn_id));
  bannerCollapseId = builtIn("android_bncl_id", android_bncl_id);
  nativeId = builtIn("android_native_id", android_native_id);
  nativeFullId = builtIn("android_native_full_id", android_native_full_id);
  fullId = prefs().getText(idKey("mem_df{0}_full_id"), builtIn("android_full_id", android_full_id));
  giftId = prefs().getText(idKey("mem_df{0}_gift_id"), builtIn("android_gift_id", android_gift_id));
  adsFullSubType = adsType;
  AdsAwake();
}

bool AdsBase::showCollapseBanner(Name, int, int, int, float, AdCallBack cb) {
  answer(cb, AD_State::AD_LOAD_FAIL);
  return false;
}

bool AdsBase::showRectBanner(Name, int, float, int, float, float, AdCallBack cb) {
  answer(cb, AD_State::AD_LOAD_FAIL);
  return false;
}

std::string AdsBase::idKey(std::string_view pattern) const {
  return text::replaceAll(pattern, "{0}", std::to_string(adsType));
}

void AdsBase::setId(std::string& id, std::string_view keyPattern, Name adid) {
  if (adid.size() <= 3) return;
  id = adid;
  prefs().setText(idKey(keyPattern), id);
}

void AdsBase::onFullClose(std::string pl) {
  if (!advhelper) return;
  // "full_2_win" reloads as "full_win". The prefix is removed before the splash test, so
  // "full_2_splash" becomes "full_splash" and ends at PLFullDefault too.
  if (pl.starts_with("full_2_")) pl = text::replaceAll(pl, "full_2_", "full_");
  if (!advhelper->isFullLoadWhenClose || pl == PLFullSplash) pl = PLFullDefault;
  post(guarded(advhelper, [this, pl] { advhelper->loadFull4ThisTurn(pl, GameRes::LevelCommon()); }), reloadDelay);
}

void AdsBase::onGiftClose(std::string pl) {
  if (!advhelper || !advhelper->isGiftLoadWhenClose) return;
  post(guarded(advhelper, [this, pl] { advhelper->loadGift4ThisTurn(pl, GameRes::LevelCommon()); }), reloadDelay);
}

void AdsBase::post(std::function<void()> action, float seconds) {
  // Guarded by the adapter here and by advhelper in the close handlers, because their lambdas use
  // both after the delay.
  AdsProcessCB::Instance().Enqueue(guarded(this, std::move(action)), seconds);
}

void AdsBase::postAnswer(AdCallBack cb, AD_State state) {
  if (cb) post([cb = std::move(cb), state] { cb(state); });
}

} // namespace brixo
