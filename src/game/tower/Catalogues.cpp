/*
 * Registers three tables of the tower game under their content paths, together with the
 * CastleTheme component.
 */
#include "game/tower/Catalogues.h"

#include "engine/content/Register.h"
#include "game/tower/level/CastleTheme.h"

namespace brixo::Treasure {

REGISTER_TABLE("tables/Tower/Levels", LevelContainerSO);
REGISTER_TABLE("tables/Tower/Objects", TowerObjectContainerSO);
REGISTER_TABLE("tables/Tower/WeaponEffects", FxSO);
REGISTER_COMPONENT(CastleTheme);

} // namespace brixo::Treasure
