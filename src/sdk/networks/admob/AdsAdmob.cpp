/*
 * Registers the adapter and names "admob" as its network for interstitials and rewarded ads.
 */
#include "sdk/networks/admob/AdsAdmob.h"

#include "engine/content/Register.h"
#include "sdk/ads/AdsHelper.h"

namespace brixo {

REGISTER_COMPONENT(AdsAdmob);

void AdsAdmob::InitAds() { fullAdNetwork = giftAdNetwork = "admob"; }

} // namespace brixo
