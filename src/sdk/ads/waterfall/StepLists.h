#pragma once

#include <span>
#include <vector>

#include "sdk/ads/control/Collaborator.h"

namespace brixo {

/// The waterfalls of all formats, cut down to the networks that can serve, and where each rotation stands.
class StepLists : public Collaborator {
public:
  using Collaborator::Collaborator;

  void initAll();
  /// Also reads the placement rules.
  void initListBN();
  void initListNative();
  void initListFull();
  void initListFull2();
  void initListGift();

  /// The configuration's own interstitial lists.
  StepShow configuredFull() const { return {cf.fullStepShowCircle, cf.fullStepShowRe}; }
  /// Those of today's condition, or else of the level's range, or else the configured ones. Entering another range
  /// starts the rotation again.
  StepShow fullFor(int level);
  StepShow chained() const { return {cf.full2StepShowCircle, cf.full2StepShowRe}; }
  StepShow gift() const;

  /// In a banner list the lower-floor adapter stands for AdMob's native banner.
  std::vector<Ref<AdsBase>> listStepShowBNCircle, listStepShowBNRe, listStepShowNative;
  int idxBNShowCircle = 0, idxFullShowCircle = 0, idxFull2ShowCircle = 0, idxGiftShowCircle = 0;

private:
  const StepShow* todays(std::optional<StepShow> DayActiveCondition::*step) const;
  std::vector<Ref<AdsBase>> bannerAdapters(const std::vector<int>& ids) const;
  std::vector<int> mediatorIds() const;
  void prune(std::vector<int>& circle, std::vector<int>& rest, std::initializer_list<int> acceptedStepIds) const;
  void fillEmptyRotation(std::vector<int>& circle) const;
  void readOwnBanner();

  int lvFullStepStart = -1, lvFullStepEnd = -1;
  std::string imgBanner, actionBanner;
};

} // namespace brixo
