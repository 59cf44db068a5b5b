#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/common/CoinCounter.h"

namespace brixo::Treasure {

class TreasureAdventure;
class XTChooseWeaponUI;
class XTIngameUI;
class XTLoseUI;
class XTWinUI;

/// The root of the tower's screens: the gold, the way back, and the four panels.
class XTUIManager : public Component {
public:
  Ref<XTIngameUI> ingameUI;
  Ref<XTWinUI> winUI;
  Ref<XTLoseUI> loseUI;
  Ref<XTChooseWeaponUI> chooseWeaponUI;

  static constexpr auto fields() {
    return Fields{FIELD(backBtn),        FIELD(ingameUI), FIELD(winUI),       FIELD(loseUI),
                  FIELD(chooseWeaponUI), FIELD(goldTxt),  FIELD(canvasScaler)};
  }

  void Initialize(TreasureAdventure& adventure);
  void OnStart();
  void OnReady();
  void OnWin();
  void OnLose();
  void BackToMainGame();
  /// The last press went to an ad or a popup in front of these screens, which themselves let presses through.
  bool isPressCovered() const;
  void OnAddGold(int startValue, int endValue, float delayTime) {
    gold_.UpdateCoinText(startValue, endValue, delayTime);
  }

private:
  Ref<TreasureAdventure> manager;
  Ref<Button> backBtn;
  Ref<Label> goldTxt;
  Ref<Canvas> canvasScaler;
  CoinCounter gold_;
};

} // namespace brixo::Treasure
