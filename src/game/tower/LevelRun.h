#pragma once

#include "engine/time/Scheduler.h"

namespace brixo::Treasure {

/// One attempt at a level: how it has ended, and all that waits on its behalf outside the level's own nodes.
class LevelRun {
public:
  enum class Outcome { Open, Won, Lost };

  /// Drops all that is pending.
  void beginAfresh() {
    lifetime_.renew();
    outcome_ = Outcome::Open;
  }
  /// The first outcome stands. Answers whether this was it.
  bool settle(Outcome outcome) {
    if (outcome_ != Outcome::Open) return false;
    outcome_ = outcome;
    return true;
  }
  bool isLost() const { return outcome_ == Outcome::Lost; }
  bool isWon() const { return outcome_ == Outcome::Won; }
  bool isOver() const { return outcome_ != Outcome::Open; }

  void start(Routine routine) { scheduler().start(lifetime_, std::move(routine)); }
  Owner owner() const { return lifetime_; }

private:
  Lifetime lifetime_;
  Outcome outcome_ = Outcome::Open;
};

} // namespace brixo::Treasure
