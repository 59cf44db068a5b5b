#pragma once

#include "engine/ui/Canvas.h"
#include "game/arena/screen/ArrowNav.h"
#include "game/arena/team/Controller.h"

namespace brixo::ZAV {

/// Arrows at the edge of the screen, towards the nearest teams that are out of view.
class PlayerNavigation : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(arrows), FIELD(owner), FIELD(targets)}; }

  void Initialize(Controller& player) { owner = player; }
  void SetUpData(Teams teams) { targets = std::move(teams); }
  void SetActive(bool status) { node().setShown(status); }

private:
  void onLateUpdate() override;
  void point(ArrowNav& arrow, const Controller& target) const;

  std::vector<Ref<ArrowNav>> arrows;
  Ref<Controller> owner;
  Teams targets;
};

} // namespace brixo::ZAV
