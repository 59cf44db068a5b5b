/*
 * Serves banner requests by walking a list of ad units until one loads. Loading and displaying are
 * the same plugin call, so `isShow` in the placement decides whether a loaded banner stays or is
 * hidden again. `isLoading` marks a running walk, and the plugin's answers are matched to it by
 * that flag, since they name no unit. A rebuild swaps the placement under a running walk, so the
 * old one is remembered until the plugin has answered.
 */
#include "sdk/networks/mytarget_yandex/TwinBanner.h"

#include "sdk/ads/AdsHelper.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/core/Whereabouts.h"

namespace brixo {
namespace {
constexpr const char* format = "banner";
}

using enum AD_State;

void TwinBanner::rebuild(const std::string& ids) {
  // Fetched before the next line replaces the placement.
  const BannerRecord earlier = record();
  AdsBase::setOnlyPlacement(adapter_.dicPLBanner, AdsBase::PLBnDefault, ids);
  if (!earlier) return;
  const BannerRecord placement = record();
  placement->showPl = earlier->showPl;
  placement->isShow = earlier->isShow;
  placement->posBanner = earlier->posBanner;
  // The plugin still owes an answer to the old walk. If a second rebuild comes first and finds an
  // idle placement, the walk remembered here stays.
  if (earlier->isLoading) cutOff_ = earlier;
}

bool TwinBanner::canServe() const { return record() && adapter_.advhelper && traits_.relay(); }

void TwinBanner::load(const std::string& pl, AdCallBack cb) {
  if (!canServe()) return answer(cb, AD_LOAD_FAIL);
  const BannerRecord placement = record();
  // Stored before the check for a running walk, so a second caller takes the place of the first,
  // whose callback isn't called.
  placement->cbLoad = std::move(cb);
  if (placement->isLoading) return;
  // The new walk replaces the cut-off one, which need not be resumed any more.
  cutOff_ = nullptr;
  placement->countLoad = placement->adECPM.idxCurrEcpm = 0;
  placement->setSetPlacementLoad(pl);
  tryLoad(placement);
}

void TwinBanner::tryLoad(const BannerRecord& placement) {
  if (!placement) return;
  const AdUnit unit = placement->adECPM.current();
  // Past the last unit there is nothing current, so this same line also marks the walk as ended.
  placement->isLoading = unit && canServe();
  if (!placement->isLoading) return answerOnce(placement->cbLoad, AD_LOAD_FAIL);
  AdsHelper::onAdLoad(placement->loadPl, format, unit->adsId, traits_.word);
  placement->isloaded = false;
  bnidLoad = unit->adsId;
  display(*placement, unit->adsId);
}

void TwinBanner::display(const AdPlacementBanner& placement, const std::string& unit) const {
  traits_.relay()->showBanner(unit, placement.posBanner, adapter_.bnWidth,
                              static_cast<int>(adapter_.advhelper->bnOrien), SdkUtil::isiPad(), _membnDxCenter);
}

bool TwinBanner::show(const std::string& pl, int pos, int width, float dxCenter, AdCallBack cb) {
  if (!canServe()) {
    answer(cb, AD_LOAD_FAIL);
    return false;
  }
  const BannerRecord placement = record();
  // Set before anything loads, because takeAd hides a banner that isn't wanted.
  placement->isShow = true;
  placement->posBanner = pos;
  placement->setSetPlacementShow(pl);
  adapter_.bnWidth = width;
  _membnDxCenter = dxCenter;
  if (!placement->isLoading) return showFromTop(placement, std::move(cb));
  // The walk goes on and its ad will appear by itself once loaded; until then only the new
  // position is passed on.
  traits_.relay()->setBannerPos(pos, width, dxCenter);
  return false;
}

bool TwinBanner::showFromTop(const BannerRecord& placement, AdCallBack cb) {
  AdECPMs& units = placement->adECPM;
  units.idxCurrEcpm = 0;
  // With units A, B and C of which only B has loaded, this gives 1 and B is displayed again. If
  // none has loaded, a full walk starts from A.
  const std::optional<int> loaded = units.firstLoaded();
  if (!loaded) {
    load(placement->showPl, std::move(cb));
    return false;
  }
  placement->isRealShow = true;
  display(*placement, units.list[*loaded]->adsId);
  answer(cb, AD_SHOW);
  return true;
}

void TwinBanner::hide() {
  // The plugin is told to hide even if there is no placement.
  if (const BannerRecord placement = record()) placement->isShow = false;
  if (TwinIF* relay = traits_.relay()) relay->hideBanner();
}

void TwinBanner::destroy() {
  // Only the placement's mark is cleared; the units keep their own `isLoaded` marks.
  if (const BannerRecord placement = record()) placement->isloaded = false;
  hide();
}

void TwinBanner::onLoaded() {
  cutOff_ = nullptr;
  if (const BannerRecord placement = record()) takeAd(*placement);
  if (adapter_.advhelper) adapter_.advhelper->onBannerLoadOk(adapter_.adsType);
}

void TwinBanner::takeAd(AdPlacementBanner& placement) {
  AdsHelper::onAdLoadResult(placement.loadPl, format, bnidLoad, traits_.word, traits_.word, true);
  const AdUnit unit = placement.adECPM.current();
  // The unit is marked only if a walk was running. An answer that follows a display by showFromTop
  // finds the index at 0, and would otherwise mark the first unit in place of the one displayed.
  if (std::exchange(placement.isLoading, false) && unit) unit->isLoaded = true;
  placement.isloaded = true;
  placement.countLoad = 0;
  const Ref<AdsHelper> ads = adapter_.advhelper;
  if (!placement.isShow) {
    hide(); // the plugin displays whatever it loads
  } else if (ads && ads->bnCurrShow == adapter_.adsType) {
    // The other banners are hidden only now that this one has an ad, and only if the controller
    // currently shows this adapter's banner.
    ads->hideOtherBanner(adapter_.adsType);
  }
  answerOnce(placement.cbLoad, AD_LOAD_OK);
}

void TwinBanner::onLoadFailed() {
  const BannerRecord placement = record();
  if (!placement) return;
  AdsHelper::onAdLoadResult(placement->loadPl, format, bnidLoad, traits_.word, "", false);
  // With no walk running in this placement, the failure may belong to one that a rebuild cut off.
  if (!placement->isLoading) return resumeCutOffWalk(*placement);
  ++placement->adECPM.idxCurrEcpm;
  const AdUnit next = placement->adECPM.current();
  // With three units, a failure at index 0 leads to unit 1. If that one is already marked as
  // loaded, the walk ends as a success; a failure at index 2 leaves no unit and ends it as a
  // failure.
  next && !next->isLoaded ? tryLoad(placement) : endWalk(placement, next != nullptr);
}

/// The controller asks for a banner only once and then waits for the answer, so a wanted one walks the new units.
void TwinBanner::resumeCutOffWalk(const AdPlacementBanner& placement) {
  const BannerRecord walk = std::exchange(cutOff_, nullptr);
  // The old caller's callback goes along, so it hears the result of the new walk.
  if (walk && placement.isShow) load(walk->loadPl, walk->cbLoad);
}

void TwinBanner::endWalk(const BannerRecord& placement, bool isLoaded) {
  placement->adECPM.idxCurrEcpm = 0;
  placement->isLoading = false;
  // The walk is closed at once but answered later, outside the plugin's event. The lambda holds
  // the placement itself, so the caller is answered even if a rebuild replaces the record in the
  // meantime.
  adapter_.post([this, placement, isLoaded] {
    answerOnce(placement->cbLoad, isLoaded ? AD_LOAD_OK : AD_LOAD_FAIL);
    const Ref<AdsHelper> ads = adapter_.advhelper;
    if (ads) isLoaded ? ads->onBannerLoadOk(adapter_.adsType) : ads->onBannerLoadFail(adapter_.adsType);
  });
}

void TwinBanner::onClicked() const {
  // Names the current placement, not the one that the banner was shown for.
  AdsHelper::onAdClick(whereabouts().currPlacement, format, traits_.word, traits_.word, bnidLoad);
}

} // namespace brixo
