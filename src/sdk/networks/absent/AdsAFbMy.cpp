/*
 * Registers the adapter and sets up its two native full-screen placement tables, both from
 * nativeFullId. The set-up happens once in a run, for the first instance initialised.
 */
#include "sdk/networks/absent/AdsAFbMy.h"

#include "engine/content/Register.h"
#include "engine/storage/Preferences.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/core/LoggedFailure.h"
#include "sdk/core/StoredInt.h"
#include "sdk/networks/facebook/AdsFbMyBridge.h"

namespace brixo {

REGISTER_COMPONENT(AdsAFbMy);

void AdsAFbMy::InitAds() {
  // The flag is static, so a second instance returns here and its own tables are not filled.
  if (!std::exchange(isdoinit, false)) return;
  if (AdsFbMyBridge* relay = AdsFbMyBridge::Find()) relay->Initialize();
  initNativeFull(dicPLNtFull, "corvelkit: ads full nt fbmy init adCfPlacementNtFull=");
  initNativeFull(dicPLNtIcFull, "corvelkit: ads full nt fbmy init adCfPlacementNtIcFull=");
  fullAdNetwork = "fb";
  // A stored share outside 0 to 100, such as 120, is read as 5.
  FbPerPost = storedShare("fb_mem_per_post", 5);
}

void AdsAFbMy::initNativeFull(Placements<AdPlacementFull>& dic, std::string_view logPrefix) {
  logLine("{}{}", logPrefix, nativeFullId);
  logFailureOf([&] { setOnlyPlacement(dic, PLFullDefault, nativeFullId); },
               "corvelkit: ads full nt fbmy initNativeFull ex=");
}

} // namespace brixo
