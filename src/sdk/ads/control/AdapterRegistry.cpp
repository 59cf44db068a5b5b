/*
 * Maps network ids to the adapters held by AdsHelper and answers lookups with plain pointers,
 * while the registry keeps the references.
 */
#include "sdk/ads/control/AdapterRegistry.h"

#include "sdk/ads/AdNetworkId.h"

namespace brixo {

void AdapterRegistry::fill(const AdsHelper& slots) {
  if (slots.adsAdmob) listAds.set(adId::admob, slots.adsAdmobMy);
  listAds.set(adId::meta, slots.adsFb);
  const std::pair<int, Ref<AdsBase>> others[] = {
      {adId::admobLow, slots.adsAdmobMyLower}, {adId::ironSource, slots.adsIron},
      {adId::max, slots.adsApplovinMax},       {adId::maxMy, slots.adsApplovinMaxMy},
      {adId::maxLow, slots.adsApplovinMaxLow}, {adId::myTarget, slots.adsMyTarget},
      {adId::yandex, slots.adsMyYandex},       {adId::topOn, slots.adsToponMe}};
  for (const auto& [id, adapter] : others) {
    if (adapter) listAds.set(id, adapter);
  }
}

AdsBase* AdapterRegistry::enabled(int id) const {
  AdsBase* adapter = find(id);
  // Null stands both for an id without an adapter and for an adapter that is switched off.
  return adapter && adapter->isEnable ? adapter : nullptr;
}

// Ids in step lists are not network ids; networkOf translates them before the lookup.
AdsBase* AdapterRegistry::getAdsFromId(int type) const { return enabled(adId::networkOf(type)); }

std::vector<AdsBase*> AdapterRegistry::all() const {
  std::vector<AdsBase*> present;
  for (const auto& [id, adapter] : listAds) {
    // An id can be registered with a null adapter, because fill sets the entry for meta without
    // testing it.
    if (adapter) present.push_back(adapter.get());
  }
  return present;
}

} // namespace brixo
