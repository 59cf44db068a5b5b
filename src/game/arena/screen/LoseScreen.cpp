/*
 * Shows the consolation for a lost match and offers two ways out, each of which asks for an
 * interstitial before it moves on.
 */
#include "game/arena/screen/LoseScreen.h"

#include "engine/content/Register.h"
#include "game/common/AdOffers.h"
#include "game/common/UIManager.h"
#include "sdk/core/GameRes.h"

namespace brixo::ZAV {
namespace {

void showPartingAd() { showInterstitial("continue", GameRes::GetLevel(Level_type::Common)); }

} // namespace

REGISTER_COMPONENT(LoseScreen);

void LoseScreen::Initialize(UIManager& uiManager) {
  screenName = ScreenName::LOSE;
  ResultScreen::Initialize(uiManager);
  retryBtn->onClick(Retry);
  homeBtn->onClick(BackHome);
}

void LoseScreen::Active() {
  // The amount passed here is just the text to show. The coins counted up are those that Settle
  // held, so Settle has to run first.
  fadeIn(amount, [this] { showReward(); });
}

void LoseScreen::Retry() {
  showPartingAd();
  GameFlow::Instance()->StartGame(GameFlow::gameMode);
}

void LoseScreen::BackHome() {
  showPartingAd();
  // The menu is opened from the transition's callback, whereas Retry starts its match at once.
  UIManager::Instance()->transition->StartTransition(1, [] { GameFlow::Instance()->BackToMainMenu(); });
}

} // namespace brixo::ZAV
