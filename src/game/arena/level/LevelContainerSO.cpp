/*
 * Turns a level or module number into a path from its table and hands back the template found
 * there.
 */
#include "game/arena/level/LevelContainerSO.h"

#include "base/Random.h"
#include "engine/content/Content.h"
#include "engine/content/Register.h"
#include "game/arena/level/LevelObject.h"
#include "game/arena/level/ModuleObject.h"

namespace brixo::ZAV {
namespace {

const Node& numbered(const std::vector<std::string>& paths, int number) {
  // Numbers below 1 count as 1. With 30 paths, 30 gives the last one and 31 a random one, drawn
  // anew on each call.
  number = std::max(number, 1);
  return content().templateAt(number <= std::ssize(paths) ? paths[number - 1] : rng().pick(paths));
}

} // namespace

REGISTER_TABLE("tables/Arena/Maps", LevelContainerSO);

const LevelObject& LevelContainerSO::GetLevel(int level) const {
  return numbered(levelsPath, level).get<LevelObject>();
}

const ModuleObject& LevelContainerSO::GetModuleObject(int index) const {
  return numbered(modulesPath, index).get<ModuleObject>();
}

} // namespace brixo::ZAV
