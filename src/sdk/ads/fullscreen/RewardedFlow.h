#pragma once

#include "sdk/ads/control/Collaborator.h"
#include "sdk/ads/fullscreen/RunningShows.h"

namespace brixo {

struct AdFormat;

/// Takes a request for a rewarded ad from its decision to the start of an ad.
class RewardedFlow : public Collaborator {
public:
  using Collaborator::Collaborator;

  enum Verdict { NoneToday = -1, MayShow = 1, TooSoon = 2 };

  GiftResult showGift(const std::string& placement, int lv, AdCallBack cb, const GiftOptions& options);
  Verdict checkShowGift(bool isLog) const;
  /// The network that a show would use; "admob" when in doubt.
  std::string giftWillShow(const std::string& placement) const;

  int levelCurr4Gift = 0;

private:
  bool start(const Request& request);
  bool showGiftCircle(const Request& request, float timeDelay);
  bool tryShow(const Request& request, AdsBase& adapter, const AdFormat& format, AdRole role, float timeDelay);
  bool prefersAdmob(const std::string& placement) const;
  void onNothingShown(const std::string& placement);
  void onShown(const Request& request);
};

} // namespace brixo
