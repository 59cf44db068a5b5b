/*
 * Shows a native ad over the banner's place and manages the banner around it. Loading goes through
 * a ListLoad. When an ad opens, onOpened counts it and hides a visible banner; when it closes,
 * countClose lowers the count and brings the banner back after the last one, and a load for the
 * next show is scheduled. `ntclCountShowing` and each record's `flagCountShow` have to change
 * together for the count to hold.
 */
#include "sdk/networks/admob/formats/NativeCollapsibleFormat.h"

#include "sdk/core/AdClickGate.h"

namespace brixo {
namespace {

const FormatRow& row = admobRows::nativeCollapsible;
constexpr float nextLoadDelay = 1;

} // namespace

using enum AD_State;

NativeCollapsibleFormat::NativeCollapsibleFormat(AdmobHost host)
    : AdmobFormat(row.typeAds), host_(host), reporter_(host, row.reports), walk_(host, row) {}

bool NativeCollapsibleFormat::show(Text pl, const ViewTerms& terms, bool isHideBtClose, const AdCallBack& cb) {
  const NativeRecord record = host_.adapter.getPlNtCl(pl);
  if (!record) {
    answer(cb, AD_LOAD_FAIL);
    return false;
  }
  // Set before the test for an ad, so the record stays marked as wanted even when this returns
  // false.
  record->isShow = true;
  record->setSetPlacementShow(pl);
  // One past load is enough: `hasLoaded` lets the plugin be asked even when the walk holds no ad
  // now.
  if (!holdsAd(*record) && !record->hasLoaded) return false;
  record->isloaded = false;
  const bool closesOnClick = host_.ads() && host_.ads()->isNtclCloseWhenClick > 0;
  return host_.plugin().showNativeCl(record->placement, terms.pos, terms.width, terms.dx, isHideBtClose, closesOnClick);
}

void NativeCollapsibleFormat::hide() {
  for (const auto& [name, record] : host_.adapter.dicPLNativeCl) record->isShow = false;
  host_.plugin().hideNativeCl();
}

void NativeCollapsibleFormat::handle(PluginCallback callback, Report report) {
  const NativeRecord record = host_.adapter.dicPLNativeCl.valueOr(report.placement, nullptr);
  // Runs ahead of the walk, so that `hasLoaded` is already true when the load callback is answered
  // and a show made from it passes the test in show.
  if (record) updateRecord(*record, callback, report.adsId);
  AdsHelper* ads = host_.ads();
  switch (callback) {
    case PluginCallback::Loaded: return walk_.onLoaded(report);
    case PluginCallback::LoadFail: return walk_.onLoadFailed(report);
    case PluginCallback::Paid: return reporter_.paid(record.get(), report);
    case PluginCallback::Click: adClickGate().onClickAd(); return reporter_.clicked(record.get(), report);
    case PluginCallback::Showed: return ads ? onOpened(*ads, record.get(), report.placement) : void();
    case PluginCallback::Dismissed: return ads ? onClosed(*ads, record.get(), report.placement) : void();
    case PluginCallback::FailedToShow: return ads ? ads->onBnClCb(report.placement, AD_SHOW_FAIL) : void();
    default: return;
  }
}

void NativeCollapsibleFormat::updateRecord(AdPlacementNative& record, PluginCallback callback, Text adsId) {
  if (callback == PluginCallback::Loaded) record.hasLoaded = true;
  if (callback == PluginCallback::FailedToShow) record.isLoading = record.isloaded = false;
  // The impression uses the ad up, so its unit becomes free for another load while the ad is still
  // open.
  if (callback != PluginCallback::Impresstion) return;
  record.isloaded = false;
  record.setStatusLoad(adsId, false);
}

void NativeCollapsibleFormat::onOpened(AdsHelper& ads, AdPlacementNative* record, Text placement) {
  // A true `flagCountShow` means not counted yet. The exchange clears it, so a repeated Showed
  // adds nothing.
  if (record && std::exchange(record->flagCountShow, false)) ++ads.ntclCountShowing;
  if (record && ads.isShowBanner) {
    // The 1 records that a banner was hidden here and is to return.
    ads.statusShowBannerAfterCloseNtCl = 1;
    ads.hideBanner(0, true);
  }
  ads.onBnClCb(placement, AD_SHOW);
}

void NativeCollapsibleFormat::onClosed(AdsHelper& ads, AdPlacementNative* record, Text placement) {
  if (record) countClose(ads, *record);
  ads.onBnClCb(placement, AD_CLOSE);
  // The placement is copied into the step, since the reference may be gone a second later.
  host_.adapter.post(guarded(&ads, [&ads, placement] { ads.loadNativeCl4NextShow(placement); }), nextLoadDelay);
}

void NativeCollapsibleFormat::countClose(AdsHelper& ads, AdPlacementNative& record) {
  // A close without a counted opening leaves the count alone. With two ads open, the first close
  // gives 1 and returns below; the second gives 0 and restores the banner.
  const bool wasCounted = !std::exchange(record.flagCountShow, true);
  if (wasCounted) ads.ntclCountShowing = std::max(ads.ntclCountShowing - 1, 0);
  if (ads.ntclCountShowing > 0 || ads.statusShowBannerAfterCloseNtCl != 1) return;
  ads.statusShowBannerAfterCloseNtCl = 0;
  ads.prebannerwhenCloseNtCl();
  host_.showBannerAsCollapsible(ads.memPlacementBn, ads.bnPos);
}

} // namespace brixo
