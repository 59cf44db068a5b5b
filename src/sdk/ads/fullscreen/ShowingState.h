#pragma once

#include <vector>

#include "sdk/ads/control/Collaborator.h"

namespace brixo {

/// Counts the requests whose ads cover the screen. Each holds a ticket, so that it can release only its own count.
class ShowingState : public Collaborator {
public:
  using Collaborator::Collaborator;

  /// Counts a request in, unless its ticket still is. Answers the ticket.
  int countIn(int ticket = 0);
  /// Takes effect 0.2 seconds later, so that no ad follows on the heels of another.
  void countOut(int ticket);
  /// The same without a ticket: false releases the oldest count.
  void setIsAdsShowing(bool isshow);

  /// Whether another ad is in the way. One that started 30 seconds ago no longer is, and is released.
  bool isBlocking();
  int count4AdShowing() const { return static_cast<int>(tickets_.size()); }

  int64_t tShowAdsCheckContinue = 0;

private:
  std::vector<int> tickets_;
  int lastTicket_ = 0;
};

} // namespace brixo
