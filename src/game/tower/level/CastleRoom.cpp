/*
 * Runs the contents of a room one at a time and tells its tower when the stack may have changed.
 * HeroEnterRoom() starts the content at queueIndex, whose completion callback advances the index
 * and calls CheckQueue(). That either goes straight on to the next content or leaves it for
 * another visit. The key, the contents still active and the hero's whereabouts decide whether the
 * room can be entered or counts as empty.
 */
#include "game/tower/level/CastleRoom.h"

#include "engine/content/Register.h"
#include "engine/tween/Tween.h"
#include "game/tower/Rules.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/contents/KeyItem.h"
#include "game/tower/contents/RequireObject.h"
#include "game/tower/fighters/Raida.h"
#include "game/tower/level/CastleTower.h"

namespace brixo::Treasure {

namespace {

constexpr Color hoverTint{1, 0, 0, 125 / 255.f};
constexpr Color highlightTint{0, 1, 0, 125 / 255.f};
constexpr Color noTint{1, 1, 1, 0};

} // namespace

REGISTER_COMPONENT(CastleRoom);

void CastleRoom::Initialize(TreasureAdventure& adventure, CastleTower& tower) {
  manager = adventure;
  castleTower = tower;
  queueIndex = 0;
  placeContents();
  dragged_ = adventure.onSelectRoom.subscribe([this] { HighLight(); });
  dropped_ = adventure.onRoomSelected.subscribe([this] { RoomSelected(); });
  lockObj->setShown(bool(key));
  if (key) key->SetRoomOwner(*this);
  isActive = true;
}

void CastleRoom::placeContents() {
  interactObjects = node().allBelow<InteractObject>();
  float x = 0.4f;
  // Placed from the last to the first: three contents stand at 0.4, 0.05 and -0.3, so the first to
  // run is the leftmost.
  for (auto content = interactObjects.rbegin(); content != interactObjects.rend(); ++content, x -= 0.35f) {
    (*content)->node().setLocalPosition({x, -floorDepth, -1});
    (*content)->Initialize(*manager);
  }
}

void CastleRoom::onDisable() {
  dragged_.end();
  dropped_.end();
}

bool CastleRoom::IsValid() const {
  const bool hasContentLeft = std::ranges::any_of(interactObjects, [](const auto& one) { return one->isActive; });
  return isActive && rules::canEnter(bool(key), hasContentLeft);
}

bool CastleRoom::IsEmptyRoom() const {
  // A room that has already been cleared still counts as empty, which is why SortDecrease() also
  // looks at isActive before collapsing one.
  return !IsValid() && !key && !TreasureAdventure::Instance()->raida->CheckCurrentRoom(*this);
}

void CastleRoom::Hover() {
  if (IsValid()) spriteRenderer->color = hoverTint;
}

void CastleRoom::HighLight() {
  if (IsValid()) spriteRenderer->color = highlightTint;
}

void CastleRoom::RoomSelected() { spriteRenderer->color = noTint; }

void CastleRoom::HeroEnterRoom(Raida& raida) {
  // A drop while a content is still running is ignored, so the same content cannot be started
  // twice.
  if (!IsValid() || !hasQueued() || busy_) return;
  // Any room that has become empty closes up before the next content begins.
  castleTower->CheckRooms();
  runNext(raida);
}

void CastleRoom::runNext(Raida& raida) {
  // Set before Interact(), because a content that completes at once clears it inside that call;
  // set afterwards, it would stay true.
  busy_ = true;
  interactObjects[queueIndex]->Interact(raida, guarded(this, [this, &raida] {
                                          busy_ = false;
                                          ++queueIndex;
                                          CheckQueue(raida);
                                        }));
}

void CastleRoom::CheckQueue(Raida& raida) {
  if (manager->run.isLost()) return;
  // If only the second of three contents has autoGrap, it follows the first by itself, and the
  // third waits for the next HeroEnterRoom().
  if (hasQueued() && interactObjects[queueIndex]->autoGrap) runNext(raida);
  // Asked again because the content just started may already have cost the hero the level.
  if (!manager->run.isLost()) castleTower->CheckRooms();
}

void CastleRoom::UnlockRoom(KeyItem& keyItem) {
  // The room counts as unlocked at once, while the lock stays in view until the key arrives half a
  // second later.
  key = nullptr;
  tween::move(keyItem.node(), posLock->position(), 0.5f).then(this, [this, &keyItem] {
    lockObj->hide();
    keyItem.node().hide();
  });
}

void CastleRoom::OnClearRoom() {
  isActive = false;
  node().hide();
}

void CastleRoom::rehouseRescued(CastleRoom& shelter) {
  for (const auto& content : interactObjects) {
    const auto rescued = content.as<RequireObject>();
    // Keeping the local position puts them at the same spot in the shelter as in this room.
    if (rescued && rescued->isRescued()) rescued->node().setParent(shelter.node(), Keep::Local);
  }
}

} // namespace brixo::Treasure
