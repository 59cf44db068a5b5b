#pragma once

#include <string>

#include "base/Event.h"

namespace brixo::ZAV {

class Controller;

/// A status that one team carries for a while.
class Effect {
public:
  Event<> onComplete;
  /// The player reads it when the effect hits their team.
  const std::string effectName;

  explicit Effect(std::string name) : effectName(std::move(name)) {}
  virtual ~Effect() = default;

  virtual void StartEffect(Controller& team) = 0;
  /// Once a frame, while the team acts.
  virtual void RunEffect(Controller& team) = 0;
  virtual void Stop() = 0;
};

} // namespace brixo::ZAV
