#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "game/arena/screen/LeaderBoard.h"
#include "game/common/DataManager.h"
#include "game/common/ScreenUI.h"

namespace brixo::ZAV {

/// What the end of a won and of a lost match share: a fade, a payment and the final ranking.
class ResultScreen : public ScreenUI {
public:
  static constexpr auto fields() {
    return Fields{FIELD(leaderBoard), FIELD(otherGame), FIELD(coinReward), FIELD(canvasGroup), FIELD(jingle)};
  }

  void Initialize(UIManager& uiManager) override;
  /// Stores all that the result changes and pays, in the frame that decides the match; the screen shows it later.
  virtual void Settle() = 0;
  void Deactive() override;
  void SetUpScreen(Teams allPlayer) { leaderBoard->InitializeLeaderBoard(std::move(allPlayer)); }

protected:
  /// Shows the reward, fades in, and then calls back to count it up.
  void fadeIn(int reward, std::function<void()> onShown);
  void holdReward(int coins) { heldReward = DataManager::CreditGold(coins, "Win"); }
  /// Counts the reward up on the coin counters.
  void showReward() { heldReward.show(paymentDelay); }
  static void pay(int coins) { DataManager::AddGold(coins, paymentDelay, "Win"); }

  Ref<Label> coinReward;

private:
  Ref<LeaderBoard> leaderBoard;
  /// The promotion of another game. Tablets and long screens go without.
  Ref<Node> otherGame;
  Ref<Group> canvasGroup;
  std::string jingle;
  static constexpr float paymentDelay = 0.5f;
  HeldGold heldReward;
};

} // namespace brixo::ZAV
