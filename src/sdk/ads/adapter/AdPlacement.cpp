/*
 * Keeps the load and show state of placements, changing single units by their id in the first or
 * second list. Ids that are not found are ignored, so a late report for a dropped unit does no
 * harm.
 */
#include "sdk/ads/adapter/AdPlacement.h"

#include <algorithm>

#include "sdk/core/SdkUtil.h"

namespace brixo {
namespace {
constexpr int64_t showingExpiryMillis = 11000;
}

// Taking the larger value keeps ids rising when two records share a millisecond or the clock is
// set back: at 5000 with maxid 5000, the new id is 5001.
AdPlacementBase::AdPlacementBase() : idPl(std::max(SdkUtil::CurrentTimeMilis(), maxid + 1)) { maxid = idPl; }

void AdPlacementBase::setStateAd4Id(std::string_view idAd, bool isloading, bool isLoaded, const std::string& nameNet,
                                    std::optional<double> revenue) {
  const AdUnit unit = adECPM.find(idAd);
  if (!unit) return;
  unit->isLoading = isloading;
  unit->isLoaded = isLoaded;
  unit->adnetname = nameNet;
  // Without a new revenue the unit keeps its earlier one.
  if (revenue) unit->revenue = *revenue;
}

void AdPlacementBase::setObjectAd4Id(std::string_view idloaded, std::any adOb) {
  if (const AdUnit unit = adECPM.find(idloaded)) unit->adObject = std::move(adOb);
}

void AdPlacementBase::setStatusLoad(int adpos, std::string_view adid, bool isLoaded) {
  const AdECPMs* units = unitsAt(adpos);
  const AdUnit unit = units ? units->find(adid) : nullptr;
  if (!unit) return;
  unit->isLoading = false;
  unit->isLoaded = isLoaded;
}

AdECPMs* AdPlacementBase::unitsAt(int adpos) {
  if (adpos == 1) return &adECPM;
  return adECPM2 ? &*adECPM2 : nullptr;
}

void AdPlacementNative::coppyFrom(const AdPlacementNative& other) {
  isShow = other.isShow;
  placement = other.placement;
  adECPM.coppyIdSFrom(other.adECPM);
}

void AdPlacementFull::coppyFrom(const AdPlacementFull& other) {
  placement = other.placement;
  adECPM.coppyIdSFrom(other.adECPM);
}

void AdPlacementFull::setShowing(bool isShow) {
  isShowing = isShow;
  // Set only on a start, so repeating the start renews the 11 seconds.
  if (isShow) tShow = SdkUtil::CurrentTimeMilis();
}

bool AdPlacementFull::getShowing() {
  // Asking also clears an expired flag: a show begun at 1000 still counts at 11999, but no longer
  // at 12000.
  if (isShowing && SdkUtil::CurrentTimeMilis() - tShow >= showingExpiryMillis) isShowing = false;
  return isShowing;
}

} // namespace brixo
