#pragma once

namespace brixo::Treasure {

/// Also the index of the hero's fighter that carries it.
enum class WeaponType { UNARM, BIGSWORD, KNIFE, SPEAR, WIZARD, FIORA, SCYTHES, AXE, HAMMER };

/// Bare hands are not counted.
constexpr int weaponCount = 8;

} // namespace brixo::Treasure
