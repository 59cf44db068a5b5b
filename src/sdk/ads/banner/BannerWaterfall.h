#pragma once

#include "sdk/ads/control/Collaborator.h"
#include "sdk/ads/waterfall/LoadCursor.h"

namespace brixo {

/// Asks the networks in turn for the normal banner, and starts over while none has ever loaded one.
class BannerWaterfall : public Collaborator {
public:
  using Collaborator::Collaborator;

  /// Begins a new walk at the rotation's place.
  void arm();
  // Each asks the next network, and goes on when that fails. Only a show moves the rotation on.
  void showBNCircle(const std::string& placement, int maxH);
  void loadBnCircle(const std::string& placement);

  void onBannerLoadOk();
  void onBannerLoadFail();

private:
  enum class LastLoad { Failed = -1, Unknown, Succeeded };

  AdsBase* nextNetwork(int* pointer);
  bool standsForNativeBanner(const AdsBase* adapter) const;
  Routine watchdog();
  void checkLoads();

  LoadCursor cursor_{LoadCursor::Overrun::StartsOver};
  /// The watchdog has been started.
  bool isCallReloadBanner = false;
  LastLoad statusLoadBanner = LastLoad::Unknown;
  /// A banner has loaded in this run.
  bool isLoadBannerok = false;
  int64_t tbnLoadFail = 0, tbnLoadOk = 0;
};

} // namespace brixo
