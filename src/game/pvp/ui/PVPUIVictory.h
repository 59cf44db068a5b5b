#pragma once

#include <array>
#include <deque>

#include "engine/render/Particles.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "game/common/CoinCounter.h"
#include "game/common/HeldGold.h"
#include "game/pvp/rules/ChestPrize.h"
#include "sdk/core/StoredInt.h"

namespace brixo::ZAV::PVP {

class PVPManager;
class PVPUIChestButton;

/// The prize of a won battle, in three chests: one free, the others for an ad each. Another ad doubles what they gave.
class PVPUIVictory : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(canvasGroup), FIELD(chestButtons), FIELD(rewardButton), FIELD(continueButton),
                  FIELD(prizeText),   FIELD(coinText),     FIELD(confetti),     FIELD(hint)};
  }

  void Initialize(PVPManager& mode);
  /// Stores what the victory counts and pays, in the frame that ends the battle: the level, and the gold of the free
  /// chests, which their taps only show. The panel opens later.
  void Settle(int battlePrize);
  /// Settles the victory first when the battle has not.
  void Active(int battlePrize);
  void Deactive() { node().hide(); }
  void OnOpenChest(PVPUIChestButton& chest);
  void ClaimReward();
  void Continue();
  void UpdateCoinTextX(int startValue, int endValue, float delayTime) {
    coins.UpdateCoinText(startValue, endValue, delayTime);
  }

private:
  static constexpr StoredInt firstOpen{"first_open_chest"};

  struct FreeChest {
    int amount;
    HeldGold gold;
  };

  void fadeIn();
  void payOut(PVPUIChestButton& chest);
  void askForTheNextChest();
  void showButtons();

  Ref<PVPManager> manager;
  Ref<Group> canvasGroup;
  std::array<Ref<PVPUIChestButton>, 3> chestButtons;
  Ref<Button> rewardButton, continueButton;
  /// Where the way on stands while the doubling is offered. Once it is taken, the way on moves up into its place.
  Vec2 continuePlace;
  Ref<Label> prizeText, coinText;
  Ref<Particles> confetti;
  /// Asks for a tap while chests open for free.
  Ref<Label> hint;
  ChestPrize prize;
  /// The free chests still to open, in the order in which they open, with their gold already stored.
  std::deque<FreeChest> freeChests;
  bool isSettled = false;
  /// The gold of the chests opened so far.
  int totalPrizeEarned = 0;
  /// The prize has been doubled.
  bool watchAds = false;
  CoinCounter coins;
};

} // namespace brixo::ZAV::PVP
