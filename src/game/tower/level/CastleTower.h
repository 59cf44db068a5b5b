#pragma once

#include <vector>

#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "game/tower/level/CastleRoom.h"

namespace brixo::Treasure {

class CastleLevel;

/// A stack of rooms under a roof. It loses the rooms that the hero has emptied, and his own tower gains them.
class CastleTower : public Component {
public:
  /// The rooms below its node, from the bottom up.
  std::vector<Ref<CastleRoom>> castleRooms;

  static constexpr auto fields() {
    return Fields{FIELD(castleRooms), FIELD(rooftop), FIELD(bottom), FIELD(colours), FIELD(dust)};
  }

  virtual void Initialize(TreasureAdventure& adventure, CastleLevel& level);
  /// Forgets its empty rooms.
  virtual void ClearTower();
  virtual void AddNewRoom();
  /// Closes the gaps, and falls if it is under attack and has no room left to enter.
  virtual void CheckRooms();
  virtual void SortDecrease();
  virtual void SortIncrease();

  bool hasValidRoom() const;
  void flyHeroColours();
  /// How high its roof reaches, in the level's units, with all the rooms that it was built with.
  virtual float reach() const;
  /// How low its slab reaches, in the level's units.
  float foot() const;

protected:
  void openRooms(TreasureAdventure& adventure, CastleLevel& level);
  /// How far what is drawn of the roof stands above its node.
  float roofHeight() const;

  Ref<Node> rooftop, bottom;

private:
  void collapse(CastleRoom& room);

  /// What shows who holds it.
  std::vector<Ref<Sprite>> colours;
  Ref<Particles> dust;
  Ref<CastleLevel> castleLevel;
  Ref<TreasureAdventure> manager;
};

} // namespace brixo::Treasure
