#pragma once

#include <string>

#include "sdk/ads/adapter/AdsBase.h"
#include "sdk/networks/mytarget_yandex/TwinTraits.h"

namespace brixo {

/// The banner of a twin adapter. A request walks the units once, from the top.
class TwinBanner {
public:
  TwinBanner(AdsBase& adapter, const TwinTraits& traits) : adapter_(adapter), traits_(traits) {}

  void rebuild(const std::string& ids);
  /// A running walk answers the newest caller.
  void load(const std::string& pl, AdCallBack cb);
  void tryLoad(const BannerRecord& placement);
  /// True only when a unit that loaded earlier goes on the screen.
  bool show(const std::string& pl, int pos, int width, float dxCenter, AdCallBack cb);
  void hide();
  void destroy();

  void onLoaded();
  void onLoadFailed();
  void onClicked() const;

private:
  BannerRecord record() const { return adapter_.getPlBanner(AdsBase::PLBnDefault, 0); }
  bool canServe() const;
  void display(const AdPlacementBanner& placement, const std::string& unit) const;
  bool showFromTop(const BannerRecord& placement, AdCallBack cb);
  void takeAd(AdPlacementBanner& placement);
  void resumeCutOffWalk(const AdPlacementBanner& placement);
  void endWalk(const BannerRecord& placement, bool isLoaded);

  AdsBase& adapter_;
  const TwinTraits& traits_;
  /// The offset from the screen's centre that the last show asked for.
  float _membnDxCenter = 0;
  /// The unit of the last attempt, which every later report names.
  std::string bnidLoad;
  /// The placement that a rebuild replaced in mid-walk, until the plugin has answered its attempt.
  BannerRecord cutOff_;
};

} // namespace brixo
