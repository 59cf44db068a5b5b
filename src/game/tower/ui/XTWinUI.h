#pragma once

#include <array>

#include "engine/render/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "game/common/HeldGold.h"
#include "game/tower/fighters/WeaponType.h"
#include "game/tower/ui/CoinUIFX.h"
#include "game/tower/ui/TowerPanel.h"
#include "sdk/core/StoredInt.h"

namespace brixo::Treasure {

/// After a victory: the coins, and a swinging needle that says how many more an ad would bring.
class XTWinUI : public TowerPanel {
public:
  /// The next level whose victory pays a little extra.
  static constexpr StoredInt levelBonus{.key = "bnlvcount", .fallback = 6, .isCount = true};

  /// The needle's angle, in degrees.
  float currentPoint = 0;
  int bonusPoint = 0, coinReward = 0;

  static constexpr auto fields() {
    return Fields{FIELD(adsButton), FIELD(skipButton), FIELD(confettiFX),  FIELD(txt_countUp),
                  FIELD(speed),     FIELD(arrow),      FIELD(rewardTxt),   FIELD(bonusRewardTxt),
                  FIELD(fxCoin),    FIELD(posCoinEnd), FIELD(listAnimWin), FIELD(canvasGroup)};
  }

  void Initialize(TreasureAdventure& adventure);
  /// Stores what the victory pays and counts, in the frame that wins the level; `Show` shows it.
  void Settle();
  void Show();
  void Hide();
  void GetReward();
  void Skip();
  void SetCurrentPoint();
  void ArrowInPoint();

private:
  void onUpdate() override;
  void fadeIn();
  static int takeLevelBonus();
  void flyCoins(const Label& from);
  void payBonus();

  Ref<Button> adsButton, skipButton;
  Ref<Particles> confettiFX;
  /// The middle one, and then outwards, the positive side first.
  std::array<Ref<Label>, 7> txt_countUp;
  /// Degrees a second.
  float speed = 150;
  Ref<Node> arrow, posCoinEnd;
  /// Coins start from their first child.
  Ref<Label> rewardTxt, bonusRewardTxt;
  Ref<CoinUIFX> fxCoin;
  std::array<Ref<Node>, weaponCount + 1> listAnimWin;
  Ref<Group> canvasGroup;
  /// The needle moves, and which way.
  bool isActive = false, isRight = false;
  bool bonusPaid_ = false;
  HeldGold reward;
};

} // namespace brixo::Treasure
