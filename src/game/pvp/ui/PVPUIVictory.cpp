/*
 * Pays out a won battle through chests. Settle draws and credits the free chests' gold, and Active
 * opens the panel, settling first if that has not happened. Each tap goes through OnOpenChest to
 * payOut, directly while freeChests has entries and through a rewarded ad after that. Once the
 * free chests are used up, the continue button and the doubling offer appear.
 */
#include "game/pvp/ui/PVPUIVictory.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/content/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Box.h"
#include "game/common/AdOffers.h"
#include "game/common/DataManager.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/ui/PVPUIChestButton.h"
#include "sdk/core/GameRes.h"
#include "sdk/shell/SDKManager.h"

namespace brixo::ZAV::PVP {
namespace {

void offerAd(Owner owner, std::function<void()> onReward) {
  showRewarded("double_reward", 99, owner, std::move(onReward));
}

void addPrize(int amount) { DataManager::AddGold(amount, 0, "chest_open"); }

} // namespace

REGISTER_COMPONENT(PVPUIVictory);

void PVPUIVictory::Initialize(PVPManager& mode) {
  manager = mode;
  for (const Ref<PVPUIChestButton>& chest : chestButtons) chest->Initialize(*this);
  rewardButton->onClick([this] { ClaimReward(); });
  continueButton->onClick([this] { Continue(); });
  // Remembered before anything moves the button, because ClaimReward slides it away and Active
  // puts it back here.
  continuePlace = continueButton->node().get<Box>().position();
  coins.follow(coinText);
}

/// A kill at any moment after the battle keeps the victory with its free chests, once: the first victory's three are
/// the whole prize, and "first_open_chest" goes to the disk with them.
void PVPUIVictory::Settle(int battlePrize) {
  GameRes::IncreaseLevel(Level_type::Normal);
  // firstOpen has to be read before the next line sets it, or no victory would count as the first.
  prize = ChestPrize(battlePrize, firstOpen == 0);
  firstOpen = 1;
  freeChests.clear();
  while (prize.hasFreeChest()) {
    const int amount = prize.open();
    freeChests.push_back({amount, DataManager::CreditGold(amount, "chest_open")});
  }
  isSettled = true;
}

void PVPUIVictory::Active(int battlePrize) {
  if (!isSettled) Settle(battlePrize);
  // Cleared for the next battle. While set, it kept this one from being settled and credited
  // twice.
  isSettled = false;
  totalPrizeEarned = 0;
  watchAds = false;
  fadeIn();
  for (const Ref<PVPUIChestButton>& chest : chestButtons) chest->ResetChest();
  continueButton->node().hide();
  continueButton->node().get<Box>().setPosition(continuePlace);
  rewardButton->node().hide();
  if (SDKManager::Instance().isShowRate(GameRes::GetLevel(Level_type::Common))) SDKManager::Instance().showRate();
}

void PVPUIVictory::fadeIn() {
  node().show();
  coins.showStored();
  prizeText->text = "0";
  hint->text = "Tap a chest to open it";
  hint->node().show();
  canvasGroup->alpha = 0;
  canvasGroup->fadeTo(1, 0.5f).then(this, [this] { confetti->play(); });
}

void PVPUIVictory::OnOpenChest(PVPUIChestButton& chest) {
  // A free chest pays within this call, so the check below already sees the shortened queue. With
  // an ad, the payment waits for the reward.
  freeChests.empty() ? offerAd(this, [this, &chest] { payOut(chest); }) : payOut(chest);
  if (!freeChests.empty()) return;
  for (const Ref<PVPUIChestButton>& each : chestButtons) each->ActiveAd();
  showButtons();
}

/// A free chest shows the gold that the battle stored; a chest opened by an ad pays its own.
void PVPUIVictory::payOut(PVPUIChestButton& chest) {
  // A reward can arrive for a chest that has been opened meanwhile; it then pays nothing.
  if (chest.isOpened) return;
  int amount = 0;
  if (freeChests.empty()) {
    amount = prize.open();
    addPrize(amount);
  } else {
    amount = freeChests.front().amount;
    freeChests.front().gold.show(0);
    freeChests.pop_front();
  }
  totalPrizeEarned += amount;
  chest.SetPrize(amount);
  askForTheNextChest();
  prizeText->text = std::to_string(totalPrizeEarned);
}

void PVPUIVictory::askForTheNextChest() {
  // Counts what remains after the chest just opened has left the queue.
  switch (freeChests.size()) {
    case 0: hint->node().hide(); break;
    case 1: hint->text = "Open the last chest too!"; break;
    default: hint->text = "Open the other chests too!";
  }
}

void PVPUIVictory::showButtons() {
  Node& button = continueButton->node();
  // This can run again while the button is still growing or sliding, and an old tween would work
  // against the new one.
  tween::stopAll(button);
  button.show();
  button.setLocalScale(0.01f);
  tween::scale(button, 1, 3).ease(Ease::QuartIn);
  rewardButton->node().setShown(!watchAds);
}

void PVPUIVictory::ClaimReward() {
  offerAd(this, [this] {
    // A second reward changes nothing. The chests' gold is already paid, so adding the same total
    // once more doubles it: 50 earned brings another 50.
    if (std::exchange(watchAds, true)) return;
    addPrize(totalPrizeEarned);
    rewardButton->node().hide();
    continueButton->node().get<Box>().slideTo(rewardButton->node().get<Box>().position(), 0.3f).ease(Ease::QuartOut);
  });
}

void PVPUIVictory::Continue() {
  manager->BackToHome();
  // Only the doubling ad sets watchAds, so a player who watched ads just for chests still gets the
  // interstitial.
  if (!watchAds) showInterstitial("continue", GameRes::GetLevel(Level_type::Common));
}

} // namespace brixo::ZAV::PVP
