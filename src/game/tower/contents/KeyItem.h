/*
 * Declares content that acts on another room and leaves the hero's health as it was.
 */
#pragma once

#include "game/tower/contents/InteractObject.h"
#include "game/tower/level/CastleRoom.h"

namespace brixo::Treasure {

/// Opens a locked room elsewhere in the level.
class KeyItem : public InteractObject {
public:
  // The room to be opened. It must be set, by the level's data or SetRoomOwner, before Interact
  // uses it.
  Ref<CastleRoom> roomOwner;

  static constexpr auto fields() { return InteractObject::fields() + Fields{FIELD(roomOwner)}; }

  void Initialize(TreasureAdventure&) override { isActive = true; }
  void Interact(Raida& raida, std::function<void()> onComplete) override;
  void SetRoomOwner(CastleRoom& castleRoom) { roomOwner = castleRoom; }
};

} // namespace brixo::Treasure
