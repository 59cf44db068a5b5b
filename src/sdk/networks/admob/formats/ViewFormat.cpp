/*
 * Drives an ad that shares the screen with the game, from the request through the show to the
 * timed reload. A show tells the plugin first, then either finds a loaded unit or starts a load
 * whose end answers the callback. `isShow` records that the placement is wanted and `isRealShow`
 * that an ad was found for it. The format's clock is -1 while stopped; a unit loaded for a wanted
 * placement starts it from 0, and running out leads to the next load.
 */
#include "sdk/networks/admob/formats/ViewFormat.h"

#include "sdk/ads/AdNetworkId.h"
#include "sdk/core/AdClickGate.h"

namespace brixo {
namespace {

constexpr int shortestClock = 5;
constexpr float reloadWait = 0.1f;

int64_t nowInSeconds() { return SdkUtil::CurrentTimeMilis() / 1000; }

void stamp(AdECPMItem& unit, int64_t seconds) {
  unit.timeShow = unit.time4Count = seconds;
  unit.countTimeShow = 0;
}

} // namespace

using enum AD_State;
using enum ViewRow::Reload;

void ViewFormat::load(const AdRecord& record, Text pl, AdCallBack cb) {
  if (failsAtOnce(record, cb)) return;
  if (record->isLoading || (record->isloaded && isBannerStep())) {
    record->cbLoad = std::move(cb); // for the next result, whenever that comes
    return;
  }
  // Stopped so that `tickReload` cannot start a second walk during this one.
  if (!isBannerStep()) clock() = -1;
  begin(*record, pl, std::move(cb));
  record->adECPM.idxCurrEcpm = 0;
  tryLoad(record);
}

void ViewFormat::tryLoad(const AdRecord& record, int) {
  const AdUnit unit = unitToTry(record->adECPM);
  if (!unit) return giveUp(*record);
  if (!isBannerStep()) stamp(*unit, 0);
  record->isAdHigh = record->adECPM.idxHighPriority >= record->adECPM.idxCurrEcpm;
  record->isLoading = true;
  record->isloaded = false;
  request(record, unit->adsId);
}

bool ViewFormat::show(Text pl, const ViewTerms& terms, AdCallBack cb) {
  const ViewRecord record = view_.lookUp(host_.adapter, pl);
  if (failsAtOnce(record, cb)) return false;
  record->isShow = true;
  record->posBanner = terms.pos;
  record->setSetPlacementShow(pl);
  view_.show(host_, record->placement, terms);

  const std::optional<int> best = record->adECPM.firstLoaded();
  if (best) putUp(*record);
  // An idle record is rewound so that its next walk starts at the first unit. A running walk keeps
  // its cursor, which its next failure still needs.
  if (!record->isLoading) {
    takeRestartFlag();
    record->adECPM.idxCurrEcpm = 0;
  }
  // When a walk is running, `load` only parks the callback, even if a loaded unit has just been
  // put up.
  if (!best || record->isLoading) {
    load(record, pl, std::move(cb));
    return false;
  }
  if (isDueForReload(*record->adECPM.list[*best])) waitLoadNext(record);
  answer(cb, AD_SHOW);
  return true;
}

void ViewFormat::putUp(AdPlacementView& record) {
  record.isRealShow = true;
  onAdFound();
  if (isBannerStep() && host_.ads()) host_.ads()->hideOtherBanner(bannerId());
}

bool ViewFormat::isDueForReload(const AdECPMItem& unit) const {
  // A unit stamped at 1000 with a limit of 30 is due from 1030 on.
  return view_.reload == WhenOld && host_.ads() &&
         nowInSeconds() - unit.timeShow >= host_.ads()->currConfig->timeReloadBanner;
}

void ViewFormat::hide() {
  withdraw();
  (host_.plugin().*view_.hide)();
}

void ViewFormat::destroy() {
  for (const ViewRecord& record : records()) record->isloaded = false;
  hide();
}

void ViewFormat::withdraw() {
  for (const ViewRecord& record : records()) record->isShow = record->isRealShow = false;
}

Routine ViewFormat::reload(ViewRecord record) {
  // Set before the wait, so that a `load` arriving meanwhile parks its callback instead of
  // starting its own walk. The record is taken by value, which keeps it alive while the routine is
  // suspended.
  record->isLoading = true;
  clock() = -1;
  co_await waitSeconds(reloadWait);
  record->adECPM.idxCurrEcpm = 0;
  tryLoad(record);
}

void ViewFormat::tickReload(const ViewRecord& record, int seconds, std::string_view debugLine) {
  if (!runsOut(clock(), seconds)) return;
  SdkUtil::logd(debugLine);
  waitLoadNext(record);
}

bool ViewFormat::runsOut(float& clock, int seconds) {
  // With `seconds` at 30, a clock at 29.99 and a frame of 0.02 pass the limit: the clock goes to
  // -1 and true is answered once. Later frames stop here until something sets the clock to 0 or
  // more.
  if (clock < 0 || seconds < shortestClock) return false;
  clock += frameTime();
  if (clock < static_cast<float>(seconds)) return false;
  clock = -1;
  return true;
}

void ViewFormat::handle(PluginCallback callback, Report report) {
  const ViewRecord record = viewNamed(report.placement);
  switch (callback) {
    case PluginCallback::Loaded: return onLoaded(report);
    case PluginCallback::LoadFail: return onLoadFailed(report);
    case PluginCallback::Impresstion: return record ? onImpression(*record) : void();
    case PluginCallback::Paid: return reporter_.paid(record.get(), report);
    case PluginCallback::Click: adClickGate().onClickAd(); return reporter_.clicked(record.get(), report);
    default: return;
  }
}

void ViewFormat::onLoaded(Report report) {
  const ViewRecord record = viewNamed(report.placement);
  if (!record) return;
  // A load reported while no walk is running neither stamps a unit nor restarts the clock. This
  // has to be tested before `isLoading` is cleared below.
  if (record->isLoading) markLoaded(*record, report.adsId);
  reporter_.loaded(record.get(), report);
  record->isLoading = false;
  record->isloaded = true;
  AdsHelper* ads = host_.ads();
  if (ads && isBannerStep() && record->isShow && ads->bnCurrShow == bannerId()) ads->hideOtherBanner(bannerId());
  answerOnce(record->cbLoad, AD_LOAD_OK);
  if (host_.ads()) reportLoadOk();
}

/// The cursor may have been reset since the request, so the plugin's word for the unit holds.
void ViewFormat::markLoaded(AdPlacementView& record, Text adsId) {
  takeRestartFlag();
  AdUnit unit = record.adECPM.find(adsId);
  // An id that is not in the list falls back to the unit under the cursor, which may be null as
  // well.
  if (!unit) unit = record.adECPM.current();
  if (!unit) return;
  unit->isLoaded = true;
  if (!record.isShow || view_.reload == Never) return;
  record.isRealShow = true;
  clock() = 0;
  stamp(*unit, nowInSeconds());
  onLoadedOnScreen();
}

void ViewFormat::onLoadFailed(Report report) {
  const ViewRecord record = viewNamed(report.placement);
  reporter_.loadFailed(record.get(), report);
  if (!record || !record->isLoading) return;
  AdECPMs& units = record->adECPM;
  const bool isExhausted = !advance(units);
  const bool isHighOnly = isBannerStep() && host_.state.isShowHighPriorityBanner;
  // With four units and `idxHighPriority` at 1, a high-only banner tries units 0 and 1. The second
  // failure moves the cursor to 2, which ends the walk: the callback hears a failure, but
  // `reportExhausted` is not called because units remain.
  if (!isExhausted && (!isHighOnly || units.idxCurrEcpm <= units.idxHighPriority)) return tryLoad(record);

  if (!isExhausted) units.idxCurrEcpm = 0;
  record->isLoading = false;
  host_.adapter.post([=, this] {
    answerOnce(record->cbLoad, AD_LOAD_FAIL);
    if (isExhausted && host_.ads()) reportExhausted(*record);
  });
}

void ViewFormat::reportLoadOk() {
  if (isBannerStep()) host_.ads()->onBannerLoadOk(host_.adapter.adsType);
}

void ViewFormat::reportExhausted(AdPlacementView&) {
  if (isBannerStep()) host_.ads()->onBannerLoadFail(host_.adapter.adsType);
}

void ViewFormat::onImpression(AdPlacementView& record) {
  // New ids clear `isloaded` once for each record, at its first impression, so a banner step is no
  // longer held back from loading by the ad it has.
  if (host_.state.*rules_.isNew && !std::exchange(record.isCheckNewIds, true)) record.isloaded = false;
  AdsHelper* ads = host_.ads();
  const bool isHighFloor = record.adECPM.idxCurrEcpm <= record.adECPM.idxHighPriority;
  if (view_.isNative && isHighFloor && host_.state.isBannerHigh && ads && ads->statusLogicIron > 0) {
    ads->hideOtherBanner(adId::admobNative);
  }
}

std::vector<ViewRecord> ViewFormat::records() const {
  std::vector<ViewRecord> views;
  for (const AdRecord& record : row_.dictionary.records(host_.adapter)) {
    views.push_back(std::static_pointer_cast<AdPlacementView>(record));
  }
  return views;
}

ViewRecord ViewFormat::viewNamed(std::string_view name) const {
  return std::static_pointer_cast<AdPlacementView>(recordNamed(name));
}

int ViewFormat::bannerId() const {
  // The native banner goes by its own id, so that hiding the other banners spares the right one.
  return view_.role == ViewRow::Role::NativeBannerStep ? adId::admobNative : host_.adapter.adsType;
}

} // namespace brixo
