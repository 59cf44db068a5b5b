#pragma once

namespace brixo {

class Sandbox;

/// Takes the place of one outside service. It is built from `Sandbox&` and lives as long as the sandbox.
class StandIn {
public:
  StandIn() = default;
  StandIn(const StandIn&) = delete;
  virtual ~StandIn() = default;
};

/// Adds every stand-in of the game.
void addStandIns(Sandbox& sandbox);

} // namespace brixo
