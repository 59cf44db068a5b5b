/*
 * Pays for a victory and lets an ad add a multiple of it. Settle must come before Show, as it
 * works out and credits the coinReward that Show displays. From then on onUpdate swings the
 * needle, and the zone under it sets the multiplier, the speed and the lit label. GetReward leads
 * through an ad to payBonus, which loads the next level after two seconds; Skip goes on without
 * the bonus.
 */
#include "game/tower/ui/XTWinUI.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/ui/Ui.h"
#include "game/common/AudioManager.h"
#include "game/common/DataManager.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/fighters/Raida.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/shell/SDKManager.h"

namespace brixo::Treasure {

namespace {

/// A stretch of the dial, without its two ends.
struct Zone {
  float from, to;
  int multiplier;
  float speed;
  size_t label;
};

// An end belongs to neither neighbour, so a needle at exactly 10.5 keeps the values it had. The
// outer zones reach 50, past the turning point of 40, so a needle that overshoots by less than 10
// degrees still finds its zone.
constexpr Zone zones[] = {{-50, -33.5f, 2, 40, 6},    {-33.5f, -22.5f, 3, 80, 4}, {-22.5f, -10.5f, 4, 130, 2},
                          {-10.5f, 10.5f, 5, 150, 0}, {10.5f, 22.5f, 4, 130, 1},  {22.5f, 33.5f, 3, 80, 3},
                          {33.5f, 50, 2, 40, 5}};
constexpr float widestSwing = 40;
constexpr int levelsBetweenBonuses = 10;
/// Seconds after which the counter counts a payment up.
constexpr float paymentDelay = 1;

} // namespace

REGISTER_COMPONENT(XTWinUI);

void XTWinUI::Initialize(TreasureAdventure& adventure) {
  manager = adventure;
  adsButton->onClick([this] { GetReward(); });
  skipButton->onClick([this] { Skip(); });
  canvasGroup = node().get<Group>();
  for (const auto& dance : listAnimWin) dance->hide();
}

/// The stored level is already the next one. The level counters rise before the coins are paid, as the panel's
/// records tell the level that the victory reached.
void XTWinUI::Settle() {
  GameRes::IncreaseLevel(Level_type::Normal);
  // At level 7 without a bonus this is 5 * 7 + 400 = 435. The sum is made in 64 bits and cut to an
  // int only at the end.
  coinReward = saturate<int>(5 * int64_t{TreasureAdventure::level} + 400 + takeLevelBonus());
  reward = DataManager::CreditGold(coinReward, "win_tower");
}

void XTWinUI::Show() {
  listAnimWin.at(static_cast<size_t>(manager->raida->currentWeapon))->show();
  fadeIn();
  isActive = true;
  bonusPaid_ = false;
  rewardTxt->text = "+" + std::to_string(coinReward);
  flyCoins(*rewardTxt);
  reward.show(paymentDelay);
  if (SDKManager::Instance().isShowRate(GameRes::LevelCommon())) SDKManager::Instance().showRate();
}

void XTWinUI::fadeIn() {
  node().show();
  skipButton->node().setLocalScale(0.01f);
  canvasGroup->alpha = 0;
  canvasGroup->fadeTo(1, 0.5f).ease(Ease::Linear).then(this, [this] {
    fanfare("subgame_win");
    confettiFX->play();
    tween::scale(skipButton->node(), 1, 3.5f).ease(Ease::QuartOut);
  });
}

/// A bonus level that was skipped is not paid, and does not hold up the next.
int XTWinUI::takeLevelBonus() {
  const int64_t won = int64_t{TreasureAdventure::level} - 1;
  int64_t due = levelBonus;
  // Rounds the gap up to whole steps of ten. With 6 due and 18 won, the gap of 12 becomes 20, so
  // 26 is due and nothing is paid. With 16 won, due lands on 16, which pays and moves it to 26.
  if (due < won) due += (won - due + levelsBetweenBonuses - 1) / levelsBetweenBonuses * levelsBetweenBonuses;
  const bool pays = due == won;
  if (pays) due += levelsBetweenBonuses;
  if (due != levelBonus) levelBonus = saturate<int>(due);
  return pays ? rng().range(20, 50) : 0;
}

void XTWinUI::flyCoins(const Label& from) {
  // Lays out first, so that the child's position fits the label's present text.
  ui().layOut();
  fxCoin->PlayFX(from.node().child(0).position(), posCoinEnd->position());
}

void XTWinUI::Hide() {
  reward.show(0);
  tween::stopAll(canvasGroup);
  tween::stopAll(skipButton->node());
  node().hide();
  for (const auto& dance : listAnimWin) dance->hide();
}

void XTWinUI::onUpdate() {
  if (!isActive) return;
  SetCurrentPoint();
  ArrowInPoint();
}

void XTWinUI::SetCurrentPoint() {
  for (const Zone& zone : zones) {
    if (currentPoint <= zone.from || currentPoint >= zone.to) continue;
    bonusPoint = zone.multiplier;
    speed = zone.speed;
    for (const auto& label : txt_countUp) label->color = palette::black;
    txt_countUp[zone.label]->color = palette::white;
  }
}

void XTWinUI::ArrowInPoint() {
  currentPoint += (isRight ? speed : -speed) * frameTime();
  // Takes the direction from the side the needle is on instead of flipping it, so one still beyond
  // 40 in the next frame keeps coming back.
  if (std::abs(currentPoint) >= widestSwing) isRight = currentPoint < 0;
  arrow->setLocalAngle(currentPoint);
  bonusRewardTxt->text = "+ " + SdkUtil::convertMoneyToString(saturatingMultiply(bonusPoint, coinReward));
}

void XTWinUI::GetReward() {
  // Stopping the needle freezes bonusPoint, so the payment matches the sum on show.
  if (!bonusPaid_ && rewarded("rewardcoin", [this] { payBonus(); })) isActive = false;
}

void XTWinUI::payBonus() {
  // Marks the bonus as paid while asking, so a second reward returns here and Skip does nothing
  // until the level loads.
  if (std::exchange(bonusPaid_, true)) return;
  flyCoins(*bonusRewardTxt);
  DataManager::AddGold(saturatingMultiply(bonusPoint, coinReward), paymentDelay, "win_tower");
  manager->DelayCallBack(2, [this] { manager->LoadLevel(); });
}

void XTWinUI::Skip() {
  if (bonusPaid_) return;
  interstitial("nextlevel");
  playSound("Click Button");
  manager->LoadLevel();
}

} // namespace brixo::Treasure
