/*
 * Shows the defeat and offers a retry, or an ad that skips the level; both end in LoadLevel. Show
 * dresses two figures after the fighters and fades the panel in, with the jingle at the end of the
 * fade.
 */
#include "game/tower/ui/XTLoseUI.h"

#include "engine/content/Register.h"
#include "game/common/AudioManager.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/fighters/EnemyCharacter.h"
#include "game/tower/fighters/Raida.h"
#include "sdk/core/GameRes.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(XTLoseUI);

void XTLoseUI::Initialize(TreasureAdventure& adventure) {
  manager = adventure;
  canvasGroup = node().get<Group>();
  retryBtn->onClick([this] { Retry(); });
  skipBtn->onClick([this] { Skip(); });
}

void XTLoseUI::Show() {
  dressScene();
  canvasGroup->alpha = 0;
  canvasGroup->fadeTo(1, 0.5f).ease(Ease::Linear).then(this, [this] { fanfare("subgame_lose"); });
  node().show();
}

void XTLoseUI::dressScene() {
  const auto lookOf = [](const Node& fighter) { return fighter.findBelow<Figure>(Among::All); };
  // A fighter may have no Figure below it, so a look is copied only where one was found.
  if (const Ref<Figure> hero = lookOf(manager->raida->characterTower->node())) fallen->wear(hero->worn());
  const Ref<Figure> victor = manager->victor ? lookOf(manager->victor->node()) : nullptr;
  winner->node().setShown(bool(victor));
  if (!victor) return;
  winner->wear(victor->worn());
  winner->tint = victor->tint;
}

void XTLoseUI::Hide() {
  // A fade still running would otherwise go on behind the hidden panel and start the jingle at its
  // end.
  tween::stopAll(canvasGroup);
  node().hide();
}

void XTLoseUI::Retry() {
  interstitial("retry");
  manager->LoadLevel();
  playSound("Click Button");
  AudioManager::Instance()->StopSound();
}

void XTLoseUI::Skip() {
  playSound("Click Button");
  rewarded("skip_lose", [this] {
    // Two counters rise together: the tower's own level and the one in GameRes.
    ++TreasureAdventure::level;
    GameRes::IncreaseLevel(Level_type::Normal);
    manager->LoadLevel();
  });
}

} // namespace brixo::Treasure
