#pragma once

#include "sdk/ads/AdsHelper.h"

namespace brixo {

/// The ad for a player who returns to the app. The game stands still under it.
class ResumeAd {
public:
  void decide(AdsHelper& ads);
  /// The plugin's app-open ad has ended: lets the game go on, and answers the placement that the ad ran under.
  std::string endAppOpenAd();

private:
  bool isAllowed(const AdsHelper& ads) const;
  bool show(AdsHelper& ads);
  bool showOpenFormat(AdsHelper& ads);
  static bool showInterstitial(AdsHelper& ads, int typeShowImg, bool loadsAppOpenAfter = false);
  static void unfreeze();

  int64_t tShowAppOpenAd = 0;
  bool showsAppOpenAd_ = false;
};

} // namespace brixo
