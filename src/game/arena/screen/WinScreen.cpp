/*
 * Records a win and presents its reward. Settle counts the win, raises the level and credits the
 * coins; Active later fades the screen in and counts them up. From there DoubleReward pays the
 * same amount again for an ad, and Continue starts another match in the same mode.
 */
#include "game/arena/screen/WinScreen.h"

#include "engine/content/Register.h"
#include "engine/ui/Box.h"
#include "game/arena/screen/OfferUI.h"
#include "game/common/AdOffers.h"
#include "game/common/UIManager.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/shell/SDKManager.h"

namespace brixo::ZAV {
namespace {

bool isSurvival() { return GameFlow::gameMode == GameMode::IO; }

} // namespace

REGISTER_COMPONENT(WinScreen);

void WinScreen::Initialize(UIManager& uiManager) {
  screenName = ScreenName::WIN;
  ResultScreen::Initialize(uiManager);
  continueBtn->onClick(Continue);
  doubleReward->onClick([this] { DoubleReward(); });
  // DoubleReward slides this object away, so its place is kept for Active to restore at the next
  // win.
  nothanksPlace = ObNothanks->get<Box>().position();
}

void WinScreen::Settle() {
  ++PlayerPrefsUtil::WinCount;
  GameRes::IncreaseLevel(Level_type::Common);
  holdReward(amount);
}

void WinScreen::Active() {
  doubleReward->node().show();
  // Growth from an earlier showing may still be running, and would disturb the scale set below.
  tween::stopAll(ObNothanks);
  ObNothanks->hide();
  ObNothanks->get<Box>().setPosition(nothanksPlace);
  fadeIn(amount, [this] {
    flyCoins();
    showReward();
    ObNothanks->setLocalScale(0.01f);
    ObNothanks->show();
    // QuartIn starts very slowly: halfway through the 3 seconds the object is at about 7 percent
    // of its full size.
    tween::scale(ObNothanks, 1, 3).ease(Ease::QuartIn);
  });
  // Settle has already raised the level, so the check sees the new one.
  if (SDKManager::Instance().isShowRate(GameRes::GetLevel(Level_type::Common))) SDKManager::Instance().showRate();
}

void WinScreen::flyCoins() { UIManager::Instance()->topUI->PlayFX(*coinIcon); }

void WinScreen::DoubleReward() {
  FIRhelper::logEvent(isSurvival() ? "showgift_survival_doublecoin" : "showgift_campaign_doublecoin");
  showRewarded("double_reward", arenaAdLevel, this, [this] {
    // The button hides once the bonus is paid, so a second reward in the same showing pays
    // nothing.
    if (!doubleReward->node().isShown()) return;
    flyCoins();
    pay(amount);
    doubleReward->node().hide();
    ObNothanks->get<Box>().slideTo(doubleReward->node().get<Box>().position(), 0.3f).ease(Ease::QuartOut);
    // The text shows both shares, although pay added just the second; the first was credited in
    // Settle.
    coinReward->text = std::to_string(amount * 2);
  });
}

void WinScreen::Continue() {
  FIRhelper::logEvent(isSurvival() ? "showfull_survival" : "showfull_campaign");
  GameFlow::Instance()->StartGame(GameFlow::gameMode);
  showInterstitial("continue", arenaAdLevel);
}

} // namespace brixo::ZAV
