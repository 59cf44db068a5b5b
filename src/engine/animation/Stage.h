#pragma once

#include "base/Service.h"
#include "engine/scene/Roster.h"

namespace brixo {

class Performer;

/// Moves the clips of all running figures and puppeteers on, in the order of their creation.
class Stage {
public:
  Roster<Performer> performers;

  void update();

private:
  Provided<Stage> provided_{*this};
};

} // namespace brixo
