/*
 * Translates plugin callbacks that come as a method name and a text into events. Names without a
 * payload and names with an error text have a table each, while banner clicks and paid callbacks
 * are treated apart.
 */
#include "sdk/networks/mytarget_yandex/TwinEvents.h"

#include "base/OrderedMap.h"

namespace brixo {

bool TwinEvents::onMessage(std::string_view method, const std::string& text) const {
  // The keys must equal the plugin's names letter for letter, including "Impresstion". A corrected
  // spelling would no longer match, and the method would answer false.
  const OrderedMap<std::string_view, const Plain*> plain{
      {"iOSCBBannerLoaded", &onBNLoaded},
      {"iOSCBBannerClose", &onBNClose},
      {"iOSCBBannerOpen", &onBNOpen},
      {"iOSCBBannerImpression", &onBNImpression},
      {"iOSCBFullLoaded", &onInterstitialLoaded},
      {"iOSCBFullShowed", &onInterstitialShowed},
      {"iOSCBFullDismissed", &onInterstitialDismissed},
      {"iOSCBFullImpresstion", &onInterstitialImpresstion},
      {"iOSCBGiftLoaded", &onRewardLoaded},
      {"iOSCBGiftShowed", &onRewardShowed},
      {"iOSCBGiftDismissed", &onRewardDismissed},
      {"iOSCBGiftImpresstion", &onRewardImpresstion},
      {"iOSCBGiftReward", &onRewardReward},
  };
  const OrderedMap<std::string_view, const Failure*> failures{
      {"iOSCBBannerLoadFail", &onBNLoadFail},
      {"iOSCBonFullLoadFail", &onInterstitialLoadFail},
      {"iOSCBFullFailedToShow", &onInterstitialFailedToShow},
      {"iOSCBGiftLoadFail", &onRewardLoadFail},
      {"iOSCBGiftFailedToShow", &onRewardFailedToShow},
  };
  if (const Plain* event = plain.valueOr(method, nullptr)) {
    event->post();
  } else if (const Failure* failure = failures.valueOr(method, nullptr)) {
    failure->post(text);
  } else if (method == "iOSCBBannerClick") {
    // Uses the network's own delivery mode, where the events above are posted.
    onBNClick.deliver(bannerClick);
  } else {
    // Paid callbacks count as known, but no event is raised for them.
    return method == "iOSCBBannerPaid" || method == "iOSCBFullPaid" || method == "iOSCBGiftPaid";
  }
  return true;
}

} // namespace brixo
