/*
 * Holds one ticket for each request counted in, and switches app-open ads off when counting in and
 * on again when a ticket is released. Counting out a ticket that is already gone, for instance
 * after isBlocking cleared the list, changes nothing.
 */
#include "sdk/ads/fullscreen/ShowingState.h"

#include <algorithm>

#include "sdk/core/AdClickGate.h"
#include "sdk/core/AdsProcessCB.h"

namespace brixo {

int ShowingState::countIn(int ticket) {
  isAlowShowAppOpenAd = false;
  // Issued tickets start at 1, so the default 0 matches none and gets a new one.
  return std::ranges::count(tickets_, ticket) > 0 ? ticket : tickets_.emplace_back(++lastTicket_);
}

void ShowingState::countOut(int ticket) {
  const auto release = [this, ticket] {
    if (std::erase(tickets_, ticket) > 0) isAlowShowAppOpenAd = true;
  };
  AdsProcessCB::Exists() ? post(0.2f, release) : release();
}

void ShowingState::setIsAdsShowing(bool isshow) {
  if (isshow) {
    countIn();
  } else if (tickets_.empty()) {
    isAlowShowAppOpenAd = true;
  } else {
    countOut(tickets_.front());
  }
}

bool ShowingState::isBlocking() {
  if (tickets_.empty()) return false;
  if (now() - tShowAdsCheckContinue < 30000) return true;
  tickets_.clear();
  isAlowShowAppOpenAd = true;
  return false;
}

} // namespace brixo
