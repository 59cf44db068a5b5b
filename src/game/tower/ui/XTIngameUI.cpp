/*
 * Wires three buttons that restart the level, double the hero's health along with a random weapon,
 * or skip the level; outside of play they only click. Every frame it sets the opacity of the
 * buttons and, while the tutorial is shown, keeps the hint hand over the hero. The stored
 * tutorialFlag keeps a dismissed hint from coming back.
 */
#include "game/tower/ui/XTIngameUI.h"

#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "game/common/AudioManager.h"
#include "game/common/CanvasPositions.h"
#include "game/tower/Rules.h"
#include "game/tower/TowerCamera.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/fighters/Raida.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(XTIngameUI);

void XTIngameUI::Initialize(TreasureAdventure& adventure) {
  manager = adventure;
  restartButton->onClick([this] { Restart(); });
  powerx2Button->onClick([this] { PowerX2(); });
  skipButton->onClick([this] { Skip(); });
  tutorial->hide();
}

void XTIngameUI::Show() {
  node().show();
  levelTxt->text = "Level " + std::to_string(TreasureAdventure::level);
  if (tutorialFlag == 0) tutorial->show();
}

void XTIngameUI::onUpdate() {
  // At 3 a second the group goes from 1 to 0 in a third of a second, and it is back at 1 in the
  // first frame that isFinished is false.
  actions->alpha = manager->isFinished ? moveTowards(actions->alpha, 0, 3 * frameTime()) : 1;
  if (tutorial->isShown()) pointHint();
}

void XTIngameUI::pointHint() {
  hintHand->setShown(!manager->isDragging());
  // Its way to the next tower is drawn for a level of the world's own size.
  hintHand->setLocalScale(manager->levelScale());
  const Canvas& canvas = *Canvas::around(node());
  const Vec2 body = manager->raida->node().position().xy() + Vec2{0, 0.45f * manager->levelScale()};
  // The hero's point goes from the world through the tower's camera onto the canvas, and from
  // there back to the world, where the hand is placed.
  hintHand->setPosition(canvas.node().toWorld(WorldToCanvasPosition(canvas, body, *manager->cameraHandle->mainCamera)));
}

void XTIngameUI::SetActiveTutorial(bool status) {
  // Works once: the flag is stored with either status, and later calls return here.
  if (tutorialFlag != 0) return;
  tutorial->setShown(status);
  tutorialFlag = 1;
}

void XTIngameUI::Restart() {
  playSound("Click Button");
  if (!manager->isPlaying()) return;
  interstitial("retry");
  manager->LoadLevel();
}

void XTIngameUI::Skip() {
  playSound("Click Button");
  if (!manager->isPlaying()) return;
  rewarded("skiplevel", [this] {
    // Won while the ad played: the victory has counted the level already.
    if (manager->run.isWon()) return;
    ++TreasureAdventure::level;
    manager->LoadLevel();
  });
}

void XTIngameUI::PowerX2() {
  playSound("Click Button");
  if (!manager->isPlaying()) return;
  rewarded("powerx2", [this] {
    Raida& hero = *manager->raida;
    hero.SetHealth(rules::afterMultiplying(hero.healthPoint(), 2));
    hero.ChangeCharacter(static_cast<WeaponType>(rng().range(1, weaponCount + 1)));
  });
}

} // namespace brixo::Treasure
