#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/store/PkgObject.h"

namespace brixo {

/// The device's clock in Unix seconds, by which purchases are timed.
int64_t deviceSeconds();
/// For log lines: "2027-01-15 08:00:00", in UTC.
std::string dateText(int64_t unixSeconds);

/// The stored state of one subscription.
struct SubResultOb {
  enum Status { Ended = 0, Bought = 1, Active = 2 };
  /// Values of `countRcv`: reported by the store and not yet handled here, and reported as expired.
  static constexpr int unhandled = -1, expired = 300;

  explicit SubResultOb(std::shared_ptr<const PkgObject> package);

  /// The package's id.
  std::string skuId;
  int statusSub = Ended;
  /// The reward days given.
  int countRcv = 0;
  /// Unix seconds. The first is that of the last reward, or 0.
  int64_t dayDailyRcv, purchaseDate, purchaseExpire;
  std::shared_ptr<const PkgObject> objInapp;

  /// False when nothing readable is stored; the record is then as new.
  bool loadData();
  void saveData() const;
  void checkExpire();
  bool isPastExpiry() const { return deviceSeconds() >= purchaseExpire; }

private:
  bool readDates(const std::string& dates);
};

} // namespace brixo
