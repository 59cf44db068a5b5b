/*
 * Declares the hub through which the PvP screens reach one another and the shared bar. The screens
 * are public because other panels go through them, as the building panels do to get back to
 * homeScreen.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/common/CoinCounter.h"

namespace brixo::ZAV::PVP {

class PVPBattleScreen;
class PVPHomeScreen;
class PVPManager;
class PVPUIDefeat;
class PVPUIMatchMaking;
class PVPUINotEnoughCoin;
class PVPUIRank;
class PVPUIVictory;

/// Holds the mode's screens, and the bar of gold, power and troops that they share.
class PVPUIManager : public Component {
public:
  Ref<PVPHomeScreen> homeScreen;
  Ref<PVPUIMatchMaking> matchMakingUI;
  Ref<PVPBattleScreen> battleScreen;
  Ref<PVPUIVictory> victoryPanel;
  Ref<PVPUIDefeat> defeatPanel;
  Ref<PVPUINotEnoughCoin> notEnoughCoin;
  Ref<Button> buyCoinButton;

  static constexpr auto fields() {
    return Fields{FIELD(canvasScaler), FIELD(homeScreen),  FIELD(matchMakingUI), FIELD(battleScreen),
                  FIELD(victoryPanel), FIELD(defeatPanel), FIELD(notEnoughCoin), FIELD(buyCoinButton),
                  FIELD(ranking),      FIELD(coinText),    FIELD(powerText),     FIELD(numberOfTroopText),
                  FIELD(notifyText)};
  }

  void Initialize(PVPManager& manager);
  void OnBackHome();
  void SetPowerText(int power) { powerText->text = std::to_string(power); }
  void SetTroopText(int current, int max);
  // Passes the change to the counter, which follows coinText once Initialize has run.
  void UpdateCoinTextY(int startValue, int endValue, float delayTime) {
    coins.UpdateCoinText(startValue, endValue, delayTime);
  }
  /// A few words that rise from the middle and fade.
  void Notify(std::string content);
  void NotEnoughCoin();
  // Uses no member, so it is static and can be given to onClick as it is.
  static void OpenShop();
  void openRanking();

private:
  Ref<Canvas> canvasScaler;
  Ref<PVPUIRank> ranking;
  Ref<Label> coinText, powerText, numberOfTroopText, notifyText;
  // Must be tied to coinText by follow in Initialize before it is used.
  CoinCounter coins;
  // The rise and the fade of the current notice, kept so that the next Notify can finish them.
  Tween t1, t2;
};

} // namespace brixo::ZAV::PVP
