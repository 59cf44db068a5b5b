/*
 * Ties the plugin's callbacks to shows by predicting which unit runs next; a show accepted before
 * the last has ended moves the earlier caller under that last unit.
 */
#include "sdk/networks/admob/formats/ShowLedger.h"

#include <algorithm>

namespace brixo {

void ShowLedger::noteAccepted(const AdECPMs& units, Caller earlier) {
  // This must come before `running_` is replaced, as the caller is filed under the unit being
  // overtaken.
  if (!running_.empty()) overtaken(running_) = std::move(earlier);
  // The plugin takes the highest ad that it has left.
  const auto isLeft = [this](const AdUnit& unit) { return unit->isLoaded && !overtaken(unit->adsId); };
  const auto next = std::ranges::find_if(units.list, isLeft);
  running_ = next == units.list.end() ? "" : (*next)->adsId;
}

void ShowLedger::noteLoaded(Text unit) {
  Ad& ad = ads_[unit];
  ad.overtaken.reset();
  ad.isSpent = false;
  if (running_ == unit) running_.clear();
}

void ShowLedger::noteShown(Text unit) {
  Ad& ad = ads_[unit];
  ad.echo.noteDisplayed();
  ad.isSpent = false;
  if (!ad.overtaken) running_ = unit;
}

bool ShowLedger::noteEnded(Text unit, AD_State ending) {
  Ad& ad = ads_[unit];
  const bool isClose = ending == AD_State::AD_CLOSE;
  if (ad.isSpent || (isClose && ad.echo.isExpected())) return false;
  if (isClose) ad.echo.noteClosed();
  if (!ad.overtaken) running_.clear();
  // An empty unit stands for every ad, so one ending must not mark it spent.
  ad.isSpent = !unit.empty();
  return true;
}

} // namespace brixo
