#pragma once

#include "sdk/ads/control/Collaborator.h"

namespace brixo {

/// Applies the configuration when it changes: by region, by the install's campaign, or by a special window.
class ConfigInForce : public Collaborator {
public:
  using Collaborator::Collaborator;

  void configWithRegion(bool iSFromFir);
  void checkCampain(bool isCheck);
  /// Answers whether step lists were parsed anew.
  bool checkSpecialCon(bool isForceNew);

  /// Milliseconds between interstitials: the configuration's own, or those of the special window.
  int fullDeltalTimeCurr = 0;

private:
  void initECPMFloorAdMobMy(bool iSFromFir);
  void initECPMFloorMytarget();
  void checkWaitCampain(const OrderedMap<std::string, std::shared_ptr<ObjectAdsCf>>& dicWait4Campain);
  void applyCampaign(const ObjectAdsCf& region, const std::string& campaign, int rule);
  const SpecialConditionShow* specialWindow() const;
  bool enter(const SpecialConditionShow& window);

  int specialTypeCurr = 0, specialStartCurr = 0, specialEndCurr = 0;
  /// A special window has replaced a step list.
  bool isApplySpec = false;
};

} // namespace brixo
