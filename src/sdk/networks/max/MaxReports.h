/*
 * Reports an impression and its revenue for a MAX ad, each naming the ad source that is worked out
 * from the network name in the ad record.
 */
#pragma once

#include <string>

#include "platform/MaxSdk.h"
#include "sdk/ads/AdReports.h"
#include "sdk/analytics/FIRhelper.h"

namespace brixo {

/// The reports that all formats of MAX make alike.
namespace maxReports {

constexpr const char* mediation = "applovin";

inline std::string sourceOf(const MaxAd& ad) { return FIRhelper::getAdsourceMax(ad.networkName); }

inline void impression(const std::string& placement, const std::string& format, const MaxAd& ad) {
  // The revenue is narrowed to float here, while `revenue` below passes it on as it stands.
  AdReports::onAdImpression(placement, ad.adUnitId, format, mediation, sourceOf(ad), static_cast<float>(ad.revenue),
                            -1);
}

inline void revenue(const std::string& placement, const std::string& format, const MaxAd& ad) {
  // The ad unit id goes in twice because two of the parameters are filled with it.
  FIRhelper::logEventAdsPaidMax(placement, format, sourceOf(ad), ad.adUnitId, ad.revenue, ad.adUnitId,
                                service<MaxSdk>().countryCode());
}

} // namespace maxReports

} // namespace brixo
