#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "sdk/core/SharedInstance.h"
#include "sdk/store/SubResultOb.h"

namespace brixo {

/// Counts the reward days of subscriptions, one for each calendar day in UTC, and keeps their removal of ads.
class HandleSub : public Component, public SharedInstance<HandleSub> {
public:
  using Package = std::shared_ptr<const PkgObject>;

  /// Reads the stored state of the catalogue's subscriptions.
  void checkStartSub(const InappCountryOb& catalogue);
  /// Gives the first rewards and then the daily rewards that are due.
  void checkHandSub();
  void onBuySubSuccess(const Package& package);
  void ReceiveSubscriptionProduct(const SubscriptionInfo& info, const Package& package);
  /// Brings the ads back when no subscription that removes them is before its expiry.
  void checkHasSubContainRemoveAds() const;

  bool hasSub(std::string_view skuId) const { return listSubs.contains(skuId); }
  bool isExpired(std::string_view skuId) const;

  /// One reward day.
  static void handleSub(const PkgObject& package, int dayRcv);

private:
  using Record = std::shared_ptr<SubResultOb>;

  void onCreate() override { claimInstance(); }
  void handleFirstSub();
  void handleDailySub();
  Record recordForReport(const Package& package);
  void adopt(SubResultOb& sub);
  void carryOn(SubResultOb& sub);

  /// Those that are bought or active.
  OrderedMap<std::string, Record> listSubs;
  /// Those too whose rewards have ended.
  OrderedMap<std::string, Record> known_;
};

} // namespace brixo
