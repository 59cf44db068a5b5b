#pragma once

#include <array>

#include "engine/render/WorldLabel.h"
#include "game/tower/fighters/PlayerCharacter.h"
#include "game/tower/fighters/WeaponType.h"

namespace brixo::Treasure {

class CastleRoom;
class TreasureAdventure;

/// The hero whom the player drags: a number, a room to stand in, and the fighter of his weapon.
class Raida : public Component {
public:
  Ref<CastleRoom> currentRoom;
  Ref<PlayerCharacter> characterTower;
  Ref<Particles> fx_PowerUp, fx_FireWork;
  WeaponType currentWeapon = WeaponType::UNARM;
  Ref<TreasureAdventure> manager;

  static constexpr auto fields() {
    return Fields{FIELD(currentRoom), FIELD(changeFX),    FIELD(characterTower), FIELD(hpText),     FIELD(holder),
                  FIELD(fx_PowerUp),  FIELD(fx_FireWork), FIELD(fx_Suck),        FIELD(fx_SuckSub), FIELD(character)};
  }

  void Initialize(TreasureAdventure& adventure);
  void OnStartLevel(int healthStart);
  /// Steps out of a level that is about to go, and stops whatever he was doing there.
  void leaveLevel();

  int healthPoint() const { return health_; }
  /// At 0 the level is lost, and nothing heals him any more.
  void SetHealth(int health);
  void DeactiveHpText();
  /// While he hangs from the finger his number makes way for those of the rooms that he passes over.
  void SetCarried(bool isCarried);
  /// UNARM keeps the weapon that he has.
  void ChangeCharacter(WeaponType weaponType);

  /// Without a room he goes back into his own.
  void MoveToRoom(Ref<CastleRoom> room);
  bool CheckCurrentRoom(const CastleRoom& room) const;

  /// He strikes, absorbs or poses, and cannot be dragged.
  bool isInteracting() const { return occupations_ > 0; }
  void keepBusy(float seconds);
  /// Busy, with the game in its ACTION state.
  void holdPose(float seconds);
  /// Draws in the power of a beaten guardian.
  void absorb();
  void celebrate();

private:
  void wearWeapon();
  void finishAbsorbing();
  Routine countHealth(int from, int to);

  Ref<WorldLabel> hpText;
  Ref<Node> holder;
  Ref<Particles> changeFX, fx_Suck, fx_SuckSub;
  std::array<Ref<PlayerCharacter>, weaponCount + 1> character;
  int health_ = 0;
  /// Counted, because they overlap and the first to end must not free him.
  int occupations_ = 0, poses_ = 0;
};

} // namespace brixo::Treasure
