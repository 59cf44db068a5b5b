#pragma once

#include "game/arena/screen/ResultScreen.h"

namespace brixo::ZAV {

/// Counts the win, pays for it, and offers to pay twice.
class WinScreen : public ResultScreen {
public:
  static constexpr auto fields() {
    return ResultScreen::fields() + Fields{FIELD(continueBtn), FIELD(doubleReward), FIELD(ObNothanks), FIELD(coinIcon)};
  }

  void Initialize(UIManager& uiManager) override;
  void Settle() override;
  void Active() override;
  void DoubleReward();
  static void Continue();

private:
  static constexpr int amount = 1000;

  void flyCoins();

  Ref<Button> continueBtn, doubleReward;
  /// The way on without the offer. It grows in slowly, and moves up into the offer's place once that is taken.
  Ref<Node> ObNothanks;
  Vec2 nothanksPlace;
  Ref<Node> coinIcon;
};

} // namespace brixo::ZAV
