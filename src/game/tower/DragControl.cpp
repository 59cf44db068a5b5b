/*
 * Turns pointer input into dragging the hero between rooms. Each update either cancels the drag,
 * when play or the interface forbids it, or handles press, release and carrying in that order. The
 * drag's state lives in this object, and both endings reset it whole before acting on what it
 * held.
 */
#include "game/tower/DragControl.h"

#include "engine/physics/Area.h"
#include "engine/physics/Physics.h"
#include "engine/window/Input.h"
#include "game/tower/TowerCamera.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/fighters/Raida.h"
#include "game/tower/level/CastleRoom.h"
#include "game/tower/ui/XTIngameUI.h"
#include "game/tower/ui/XTUIManager.h"

namespace brixo::Treasure {

void DragControl::update(TreasureAdventure& manager) {
  if (!manager.canDrag() || manager.uiManager->isPressCovered()) return cancel(manager);
  const Input& input = service<Input>();
  const Camera& camera = *manager.cameraHandle->mainCamera;
  if (input.pointerDown()) {
    isDragging = bool(physics().areaAt(camera.screenToWorld(input.pressPoint()), manager.layerPlayer));
  }
  // Comes before carrying: drop clears isDragging, so the hero is not lifted again in the frame of
  // release.
  if (input.pointerUp()) drop(manager);
  if (isDragging) carry(manager, camera.screenToWorld(input.pointer()));
}

void DragControl::carry(TreasureAdventure& manager, Vec2 point) {
  lifted_ = true;
  manager.raida->SetCarried(true);
  manager.raida->characterTower->HangAnim();
  manager.onSelectRoom.raise();
  if (const Ref<Area> hit = physics().areaAt(point, manager.layerContact)) {
    // Where the pointer meets no contact area, the last room stays selected, so a release just
    // beside it still counts.
    roomSelect = hit->node().find<CastleRoom>();
    if (roomSelect) roomSelect->Hover();
  }
  // He hangs by his hands, a little below the finger.
  manager.raida->node().setPosition({point.x, point.y - 0.35f * manager.levelScale(), -1});
}

void DragControl::drop(TreasureAdventure& manager) {
  const DragControl ended = std::exchange(*this, {});
  Raida& hero = *manager.raida;
  hero.SetCarried(false);
  hero.characterTower->ResetAnimator();
  manager.onRoomSelected.raise();
  // This runs on every release, even without a drag. An empty selection and lifted_ being false
  // then leave the hero where he is.
  if (ended.roomSelect && ended.roomSelect->IsValid()) {
    hero.MoveToRoom(ended.roomSelect);
    ended.roomSelect->HeroEnterRoom(hero);
    manager.uiManager->ingameUI->SetActiveTutorial(false);
  } else if (ended.lifted_) {
    hero.MoveToRoom(nullptr);
  }
}

void DragControl::cancel(TreasureAdventure& manager) {
  // Called in each frame that forbids dragging, but only the first one after a lift has anything
  // to undo.
  if (!std::exchange(*this, {}).lifted_) return;
  manager.onRoomSelected.raise();
  manager.raida->SetCarried(false);
  manager.raida->characterTower->IdleAnim();
  manager.raida->MoveToRoom(nullptr);
}

} // namespace brixo::Treasure
