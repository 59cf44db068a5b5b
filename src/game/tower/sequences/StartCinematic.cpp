/*
 * Plays an intro on the manager's timers. StartActing queues everything up to the fall at once,
 * with times counted from its own call. From there each step starts the next: the end of the jump
 * calls land, which leads to fadeOut and then EndActing, which opens the game and destroys this
 * node.
 */
#include "game/tower/sequences/StartCinematic.h"

#include "engine/content/Register.h"
#include "game/common/AudioManager.h"
#include "game/common/UIManager.h"
#include "game/tower/TowerCamera.h"
#include "game/tower/TreasureAdventure.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(StartCinematic);

void StartCinematic::StartActing(TreasureAdventure& adventure) {
  manager = adventure;
  animCharacter->loop("Idle");
  animGirl->loop("Idle");
  manager->DelayCallBack(0.2f, [] { playSound("subgame_girl_rescue"); });
  manager->cameraHandle->MoveTo(startPoint->position().x + 1, startPoint->position().y, 0);
  manager->cameraHandle->SetOrthoSize(5, 4.5f);
  wooAt(2.25f, "Yeah");
  wooAt(3, "Yes");
  wooAt(3.75f, "Yeah");
  manager->DelayCallBack(4.35f, [this] { animGirl->playOnce("Attack"); });
  manager->DelayCallBack(4.65f, [this] { fall(); });
}

// The cry is held as a view until the timer fires, so its text must outlive this call, as the
// string literals passed here do. The heart follows a quarter of a second later: at 2.5 seconds
// for the cry at 2.25.
void StartCinematic::wooAt(float time, std::string_view cry) {
  manager->DelayCallBack(time, [this, cry] {
    animCharacter->playOnce("Win");
    playSound(cry);
  });
  manager->DelayCallBack(time + 0.25f, [this] { fxHeart->play(); });
}

void StartCinematic::fall() {
  fxHeartSub->stop();
  animCharacter->loop("Fall");
  playSound("Fall");
  manager->cameraHandle->SetOrthoSize(3.5f, 2);
  tween::jump(holderCharacter, fallPoint->position(), 6, 1, 2)
      .ease(Ease::Linear)
      .onStep(this,
              [this] {
                manager->cameraHandle->FollowTarget(holderCharacter->position(), {0, 0, -10});
              })
      .then(this, [this] { land(); });
}

void StartCinematic::land() {
  animCharacter->playAndHold("Fall_Out", SkeletonAnimHandle::loopTrack);
  playSound("Pain1");
  fxStun->play();
  manager->DelayCallBack(1.5f, [this] { fadeOut(); });
}

void StartCinematic::fadeOut() {
  // Leaving is checked here and again when the transition calls back, since it can begin in
  // between.
  if (manager->isLeaving()) return;
  UIManager::Instance()->transition->StartTransition(3, guarded(this, [this] {
                                                       if (!manager->isLeaving()) EndActing();
                                                     }));
}

void StartCinematic::EndActing() {
  manager->OpenGame();
  TreasureAdventure::firstPlay = 1;
  node().destroy();
  fxStun->stop();
}

} // namespace brixo::Treasure
