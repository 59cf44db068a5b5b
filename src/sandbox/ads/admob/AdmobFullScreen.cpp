/*
 * Stores filled ads by placement and shows the first ones in their sort order. The answer to a
 * load adds to the store, a show takes from it, and the stage's moments become the plugin's
 * callbacks. A placement counts as on screen from an accepted show until the stage reports the ad
 * gone.
 */
#include "sandbox/ads/admob/AdmobFullScreen.h"

#include <fmt/format.h>

namespace brixo {

void AdmobFullScreen::load(Text placement, Text unit, int index, int adPos) {
  request(spotOf(placement, unit), adPos > 0 ? fmt::format("@{}", adPos) : "", [=, this] {
    // The index is part of the sort key, so without this a reload under a new index would leave
    // the old entry beside the new one.
    std::erase_if(ads_[placement], [&](const Ad& ad) { return ad.unit == unit && ad.adPos == adPos; });
    ads_[placement].insert({index, adPos, unit});
  });
}

bool AdmobFullScreen::show(Text placement, AdShowOptions options) {
  const std::vector<Ad> page = choose(placement, options.layout == AdLayout::NativePair ? 2 : 1);
  if (page.empty() || onScreen_.contains(placement)) return false;
  const AdSpot spot = spotOf(placement, page.front().unit);
  if (stage_.happens(spot, "refusesShow")) return false;
  if (page.size() == 1) ads_[placement].erase(page.front()); // a failed show spends a single ad, but not a page
  onScreen_.insert(placement);
  // Without this the placement would refuse each later show.
  options.onGone = [this, placement] { onScreen_.erase(placement); };
  stage_.show(spot, options, [=, this](AdMoment moment) { onMoment(moment, spot, page); });
  return true;
}

std::vector<AdmobFullScreen::Ad> AdmobFullScreen::choose(Text placement, size_t count) {
  // The set sorts by index first, so the lowest index leads.
  std::vector<Ad> best(ads_[placement].begin(), ads_[placement].end());
  // Too few ads give an empty page, not a partial one.
  best.resize(best.size() < count ? 0 : count);
  return best;
}

void AdmobFullScreen::onMoment(AdMoment moment, const AdSpot& spot, const std::vector<Ad>& page) {
  switch (moment) {
    case AdMoment::Shown: return onShown(spot, page);
    case AdMoment::Paid: return tellPaid(spot);
    case AdMoment::Clicked: return tell("onClick", spot);
    case AdMoment::Rewarded: return tell("onRewarded", spot);
    case AdMoment::Closed: return tell("onDismissed", spot);
    case AdMoment::Failed: return tellShowFailed(spot);
  }
}

void AdmobFullScreen::onShown(const AdSpot& spot, const std::vector<Ad>& page) {
  std::string shown = spot.unit;
  if (page.size() == 2) {
    // For a page the game gets both ads in one string, such as "u1,1;u2,2".
    shown = fmt::format("{},{};{},{}", page[0].unit, page[0].adPos, page[1].unit, page[1].adPos);
    for (const Ad& ad : page) ads_[spot.placement].erase(ad);
  }
  tell("onShowed", spotOf(spot.placement, shown));
  tell("onImpresstion", spot);
}

} // namespace brixo
