#pragma once

#include "base/Vector.h"
#include "engine/scene/Ref.h"

namespace brixo::Treasure {

class CastleRoom;
class TreasureAdventure;

/// Picks the hero up, carries him over the rooms and drops him.
class DragControl {
public:
  bool isDragging = false;
  /// The last room that the pointer passed over.
  Ref<CastleRoom> roomSelect;

  void update(TreasureAdventure& manager);

private:
  void carry(TreasureAdventure& manager, Vec2 point);
  void drop(TreasureAdventure& manager);
  void cancel(TreasureAdventure& manager);

  /// He hangs from the pointer, and so must be set down somewhere.
  bool lifted_ = false;
};

} // namespace brixo::Treasure
