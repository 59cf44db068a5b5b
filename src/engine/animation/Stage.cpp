/*
 * Moves each performer in the roster on under a guard of its own.
 */
#include "engine/animation/Stage.h"

#include "base/Log.h"
#include "engine/animation/Performer.h"

namespace brixo {

void Stage::update() {
  performers.forEach([](Performer& performer) { runGuarded([&] { performer.advance(); }); });
}

} // namespace brixo
