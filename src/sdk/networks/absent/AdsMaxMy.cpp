/*
 * Registers the adapter and, for the first instance initialised in a run, sets one placement for
 * app-open ads and one for native interstitials. Later instances return at once.
 */
#include "sdk/networks/absent/AdsMaxMy.h"

#include "engine/content/Register.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/core/LoggedFailure.h"

namespace brixo {

REGISTER_COMPONENT(AdsMaxMy);

void AdsMaxMy::InitAds() {
  if (!std::exchange(isdoinit, false)) return;
  logFailureOf([this] { setOnlyPlacement(dicPLOpenAd, PLOpenDefault, nativeId); }, "corvelkit: maxmy init open ex=");
  logFailureOf([this] { setOnlyPlacement(dicPLNtFull, PLFullDefault, nativeFullId); },
               "corvelkit: maxmy init full nt ex=");
  fullAdNetwork = giftAdNetwork = "max";
}

} // namespace brixo
