#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "game/arena/screen/LeaderBoard.h"
#include "game/common/ScreenUI.h"

namespace brixo::ZAV {

/// What the end of a won and of a lost match share: a fade, a payment and the final ranking.
class ResultScreen : public ScreenUI {
public:
  static constexpr auto fields() {
    return Fields{FIELD(leaderBoard), FIELD(otherGame), FIELD(coinReward), FIELD(canvasGroup), FIELD(jingle)};
  }

  void Initialize(UIManager& uiManager) override;
  void Deactive() override;
  void SetUpScreen(Teams allPlayer) { leaderBoard->InitializeLeaderBoard(std::move(allPlayer)); }

protected:
  /// Shows the reward, fades in, and then calls back to pay it.
  void fadeIn(int reward, std::function<void()> onShown);
  static void pay(int coins);

  Ref<Label> coinReward;

private:
  Ref<LeaderBoard> leaderBoard;
  /// The promotion of another game. Tablets and long screens go without.
  Ref<Node> otherGame;
  Ref<Group> canvasGroup;
  std::string jingle;
};

} // namespace brixo::ZAV
