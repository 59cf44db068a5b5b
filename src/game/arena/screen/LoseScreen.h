#pragma once

#include "game/arena/screen/ResultScreen.h"

namespace brixo::ZAV {

/// Pays a consolation, and leads to another try or home.
class LoseScreen : public ResultScreen {
public:
  static constexpr auto fields() { return ResultScreen::fields() + Fields{FIELD(retryBtn), FIELD(homeBtn)}; }

  void Initialize(UIManager& uiManager) override;
  void Settle() override { holdReward(amount); }
  void Active() override;
  static void Retry();
  static void BackHome();

private:
  static constexpr int amount = 500;

  Ref<Button> retryBtn, homeBtn;
};

} // namespace brixo::ZAV
