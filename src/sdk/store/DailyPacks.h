#pragma once

#include <cstdint>

#include "sdk/core/OnlineTimeFetch.h"
#include "sdk/store/Catalogue.h"

namespace brixo {

/// Consumables that pay out once a day for their period, by the server's date. A missed day is not made up.
class DailyPacks {
public:
  explicit DailyPacks(const Catalogue& catalogue) : catalogue_(catalogue) {}

  /// The day of the purchase is its first.
  static void open(PkgObject& pack, int64_t purchaseDate);
  void checkTime4FakeSub();

private:
  void check();
  void checkFakeSub() const;
  static void countDay(PkgObject& pack, int today);

  const Catalogue& catalogue_;
  OnlineTimeFetch onlineTime_;
};

} // namespace brixo
