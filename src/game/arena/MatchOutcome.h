#pragma once

#include <optional>

#include "base/Event.h"
#include "game/common/Singleton.h"

namespace brixo::ZAV {

/// Sees an arena match from its start to its one result, with the offers that may put that result off.
class MatchOutcome : public Singleton<MatchOutcome> {
public:
  /// The match is decided, and its end is being handled.
  bool isFinished = false;

  /// Forgets the match on screen, and a result screen that is still on its way; what the result stored stays.
  void abandon();
  void StartMatch();
  /// Decides nothing while an offer is open or the match is paused: that waits until play goes on.
  void FinishMatch(bool isWin);
  void ShowFinishScreen(bool isWin);
  /// The offer of more time or of a revive was taken, and the match goes on.
  void playOn();

private:
  void onCreate() override;
  static bool isLive();
  bool canDecide() const;
  /// Looks again at a defeat or a fall that came while nothing could be decided.
  void review();
  void win();
  void lose();
  void settle(bool isWin);
  void openOffer();
  void afterASecond(std::function<void()> step);

  bool hasSecondChance = false, hasTimeExtend = false;
  /// The result that the match keeps, once it is decided: true for a win.
  std::optional<bool> outcome;
  bool isOfferOpen = false;
  /// A result came while the match stood still, and waits for play to go on.
  bool isHeldBack = false;
  Task delayedResult;
  Subscription resumed;
};

} // namespace brixo::ZAV
