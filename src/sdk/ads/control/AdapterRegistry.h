#pragma once

#include <vector>

#include "sdk/ads/AdsHelper.h"

namespace brixo {

/// The adapters by their network ids. Every lookup may answer null.
class AdapterRegistry {
public:
  void fill(const AdsHelper& slots);

  bool isRegistered(int id) const { return listAds.contains(id); }
  AdsBase* find(int id) const { return listAds.valueOr(id, nullptr).get(); }
  AdsBase* enabled(int id) const;
  /// The enabled adapter that serves an id of a step list.
  AdsBase* getAdsFromId(int type) const;
  /// In the order of registration.
  std::vector<AdsBase*> all() const;

private:
  OrderedMap<int, Ref<AdsBase>> listAds;
};

} // namespace brixo
