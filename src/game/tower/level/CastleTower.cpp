/*
 * Stacks rooms between a slab and a roof and restacks them as the hero empties them. CheckRooms()
 * closes gaps through SortDecrease(), which passes each collapsed room on as a new one at the foot
 * of the level's current tower. Only then does it ask whether any room can still be entered, and
 * if not, a tower under attack reports its capture to the level. ClearTower() later drops the
 * empty rooms from the list.
 */
#include "game/tower/level/CastleTower.h"

#include "engine/content/Register.h"
#include "engine/scene/Copy.h"
#include "engine/tween/Tween.h"
#include "game/tower/Catalogues.h"
#include "game/tower/TreasureAdventure.h"

namespace brixo::Treasure {

namespace {

constexpr float restackSeconds = 0.5f;

// Floors 0, 1 and 2 lie at 1.1, 2.05 and 3.
Vec3 slot(int floor) { return {0, 1.1f + 0.95f * static_cast<float>(floor)}; }
// The roof sits 0.275 below the next free slot: over three floors that is 3.95 - 0.275 = 3.675.
Vec3 roofOver(int floors) { return slot(floors) - Vec3{0, 0.275f}; }
/// Where the slab under the rooms stands.
constexpr Vec3 slabPlace{0, 0.625f};

void dropTo(Node& node, Vec3 place) { tween::moveLocal(node, place, restackSeconds).ease(Ease::BounceOut).delay(0.3f); }
void liftTo(Node& node, Vec3 place) { tween::moveLocal(node, place, restackSeconds).ease(Ease::QuintOut); }

} // namespace

REGISTER_COMPONENT(CastleTower);

void CastleTower::Initialize(TreasureAdventure& adventure, CastleLevel& level) {
  openRooms(adventure, level);
  int floors = 0;
  for (const auto& room : castleRooms) room->node().setLocalPosition(slot(floors++));
  bottom->setLocalPosition(slabPlace);
  rooftop->setLocalPosition(roofOver(floors));
}

// Kept apart from the stacking so that a tower with a fixed layout can use it alone.
void CastleTower::openRooms(TreasureAdventure& adventure, CastleLevel& level) {
  manager = adventure;
  castleLevel = level;
  castleRooms = node().allBelow<CastleRoom>();
  for (const auto& room : castleRooms) room->Initialize(adventure, *this);
}

void CastleTower::ClearTower() {
  // Only the list shrinks here; the nodes of the rooms are not touched.
  std::erase_if(castleRooms, [](const auto& room) { return room->IsEmptyRoom(); });
}

void CastleTower::AddNewRoom() {
  // Goes in at the front, the ground floor. The copy is not initialized here, so it is not put
  // into play as a room to enter.
  castleRooms.insert(castleRooms.begin(), copyOf(manager->objContainer->roomTemplate, {.parent = node()}));
  SortIncrease();
}

float CastleTower::reach() const {
  // Counts the rooms below the node instead of castleRooms, which is filled by openRooms() and
  // shrinks later.
  return roofOver(static_cast<int>(node().allBelow<CastleRoom>().size())).y + roofHeight();
}

float CastleTower::foot() const {
  const Ref<Sprite> slab = bottom ? bottom->find<Sprite>() : Ref<Sprite>{};
  const std::optional<Rect> bounds = slab ? slab->localBounds() : std::nullopt;
  // Without a slab, a sprite or bounds, the place of the slab itself is the answer.
  return slabPlace.y + (bounds ? bounds->y : 0);
}

float CastleTower::roofHeight() const {
  float height = 0;
  for (const auto& sprite : rooftop->allBelow<Sprite>()) {
    const auto bounds = sprite->localBounds();
    if (!bounds) continue;
    const float scale = sprite->node().worldScale().y / rooftop->worldScale().y;
    // Starting from 0, sprites that end below the roof's node do not lower the result.
    height = std::max(height, bounds->top() * scale + sprite->node().position().y - rooftop->position().y);
  }
  return height;
}

bool CastleTower::hasValidRoom() const {
  return std::ranges::any_of(castleRooms, [](const auto& room) { return room->IsValid(); });
}

void CastleTower::CheckRooms() {
  // Comes first because a capture changes the level's `current`, and the rooms emptied so far
  // belong to the tower that holds that place now.
  SortDecrease();
  if (!hasValidRoom() && castleLevel->target.get() == this) castleLevel->OnCaptureTower();
}

void CastleTower::SortDecrease() {
  int floors = 0;
  // A copy, since this may be the tower that gains a room.
  for (const auto& room : std::vector(castleRooms)) {
    // With the middle one of three rooms empty, it and the top room both head for slot 1, and the
    // roof comes down to 2.725, over two floors.
    dropTo(room->node(), slot(floors));
    if (!room->IsEmptyRoom()) {
      ++floors;
    } else if (room->isActive) {
      // collapse() switches isActive off, so a room goes through it just once even if it stays in
      // the list.
      collapse(*room);
    }
  }
  dropTo(*rooftop, roofOver(floors));
}

void CastleTower::collapse(CastleRoom& room) {
  dust->node().setPosition(room.node().position());
  dust->play();
  tween::scaleY(room.node(), 0, restackSeconds).ease(Ease::BounceOut);
  tween::moveLocalY(room.node(), room.node().localPosition().y / 2, restackSeconds).ease(Ease::BounceOut);
  room.OnClearRoom();
  castleLevel->current->AddNewRoom();
  // The front room is the one that AddNewRoom() has just inserted, so this must follow it.
  room.rehouseRescued(*castleLevel->current->castleRooms.front());
}

void CastleTower::SortIncrease() {
  Node& newRoom = castleRooms.front()->node();
  newRoom.setLocalPosition(slot(0));
  // Flat at first, the new room grows to full height while the others rise by one floor.
  newRoom.setLocalScale({1, 0, 1});
  tween::scaleY(newRoom, 1, restackSeconds).ease(Ease::QuintOut);
  int floors = 1;
  for (; floors < std::ssize(castleRooms); ++floors) liftTo(castleRooms[floors]->node(), slot(floors));
  liftTo(*rooftop, roofOver(floors));
}

void CastleTower::flyHeroColours() {
  for (const auto& sprite : colours) tween::member(sprite, sprite->color, palette::player, 0.4f);
}

} // namespace brixo::Treasure
