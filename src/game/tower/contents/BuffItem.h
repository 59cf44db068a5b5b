/*
 * Declares an item whose kind, value and weapon come from the level's data, and whose label is
 * written from them.
 */
#pragma once

#include "engine/render/WorldLabel.h"
#include "game/tower/contents/InteractObject.h"
#include "game/tower/fighters/WeaponType.h"

namespace brixo::Treasure {

/// A power-up, which may also hand the hero a weapon.
class BuffItem : public InteractObject {
public:
  enum class BuffType { ADD, MUL };
  using WeaponType = Treasure::WeaponType;

  static constexpr auto fields() {
    return InteractObject::fields() + Fields{FIELD(text), FIELD(buffType), FIELD(weaponType), FIELD(value)};
  }

  void Initialize(TreasureAdventure& adventure) override;
  void Interact(Raida& raida, std::function<void()> onComplete) override;
  // Interact takes the new health from here too, so asking beforehand gives the same result as
  // picking the item up.
  int healthAfter(int health) const override;

private:
  Ref<WorldLabel> text;
  BuffType buffType = BuffType::ADD;
  WeaponType weaponType = WeaponType::UNARM;
  int value = 1;
};

} // namespace brixo::Treasure
