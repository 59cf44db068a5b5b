#pragma once

#include <vector>

#include "sdk/ads/control/Collaborator.h"

namespace brixo {

/// Now and then lets a rewarded format serve an interstitial request, under limits of its own.
class RewardedAsInterstitial : public Collaborator {
public:
  using Collaborator::Collaborator;

  void load();
  bool checkShowLogicFullRw() const;
  /// Loads from 30 seconds before a show is allowed.
  void checkLoadLogicFullRw(const std::string& placement);
  void loadFullRw4ThisTurn(const std::string& placement, int level, const AdCallBack& cb);
  void countShow();

  /// The sources that go before the waterfall for the kinds of show 10 to 14.
  std::vector<int> sourcesOfKind(int typeShowImg) const;
  static bool isSource(int id);

private:
  bool hasShowsLeft() const;
  bool isDue(int64_t time, int secondsEarly) const;
  void loadFullRwCircle(const std::string& placement, int typeAds);

  /// Shows since the install and in this run.
  int fullRwNumTotal = 0, fullRwNumSession = 0;
  int64_t fullRwTimeShow = 0;
};

} // namespace brixo
