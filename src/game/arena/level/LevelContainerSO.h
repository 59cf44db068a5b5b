#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"

namespace brixo::ZAV {

class LevelObject;
class ModuleObject;

/// The templates of the campaign's levels and of the survival modules, each numbered from 1.
struct LevelContainerSO {
  std::vector<std::string> levelsPath, modulesPath;

  static constexpr auto fields() { return Fields{FIELD(levelsPath), FIELD(modulesPath)}; }

  // A number beyond the table answers one at random.
  const LevelObject& GetLevel(int level) const;
  const ModuleObject& GetModuleObject(int index) const;
};

} // namespace brixo::ZAV
