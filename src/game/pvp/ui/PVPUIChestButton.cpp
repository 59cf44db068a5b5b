/*
 * Runs one chest from idle to opened. A tap is passed to the victory panel, SetPrize plays the
 * opening, and ResetChest makes the chest ready for another round.
 */
#include "game/pvp/ui/PVPUIChestButton.h"

#include <string>

#include "engine/content/Register.h"
#include "engine/tween/Tween.h"
#include "game/common/AudioManager.h"
#include "game/pvp/ui/PVPUIVictory.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPUIChestButton);

void PVPUIChestButton::Initialize(PVPUIVictory& panel) {
  victoryPanel = panel;
  button->onClick([this] { OpenChest(); });
}

void PVPUIChestButton::ResetChest() {
  priceText->node().hide();
  iconAd->hide();
  isOpened = false;
  animator->play(0, "ChestIdle", {.loop = true});
  for (const Ref<Node>& coin : coinIcons) {
    // SetPrize leaves the coins at endPos, so they must return before the next flight.
    coin->setPosition(startPos->position());
    coin->hide();
  }
}

void PVPUIChestButton::SetPrize(int amount) {
  animator->play(0, "ChestOpen");
  playSound("Treasure");
  priceText->text = std::to_string(amount);
  priceText->node().show();
  iconAd->hide();
  isOpened = true;
  float delay = 0.5f;
  for (const Ref<Node>& coin : coinIcons) {
    coin->show();
    // Coins leave 0.1 seconds apart: the third starts at 0.7 and lands at 1.2.
    tween::move(coin, endPos->position(), 0.5f).delay(delay).then(coin, [coin] { coin->hide(); });
    delay += 0.1f;
  }
}

void PVPUIChestButton::OpenChest() {
  if (!isOpened) victoryPanel->OnOpenChest(*this);
}

} // namespace brixo::ZAV::PVP
