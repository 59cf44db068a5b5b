#pragma once

#include <array>
#include <functional>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "game/pvp/buildings/PVPBuilding.h"

namespace brixo::ZAV::PVP {

/// Walks a new player through the centre, the barracks and a first troop. Its overlay lets only one button through.
class PVPTutorial : public Component {
public:
  enum Step { TapCenter, BuildCenter, CloseCenter, TapBarracks, BuildBarracks, BuyTroop, Over };

  /// The button that each step lifts above the overlay.
  std::array<Ref<Node>, Over> targetButtons;

  static constexpr auto fields() {
    return Fields{FIELD(mainCamera),    FIELD(canvas),         FIELD(hand),
                  FIELD(handHint),      FIELD(target),         FIELD(buildingPanel),
                  FIELD(popupBuild),    FIELD(popupMaintower), FIELD(popupBuildingControl),
                  FIELD(targetButtons), FIELD(lastStep)};
  }

  void ActiveTutorial();
  void NextStep();
  /// Whether this step is the tap on that building.
  bool expects(BuildingName name) const;

private:
  void OnNextStep();
  void showHints();
  void onLateUpdate() override;
  Routine IEDelay(float duration, std::function<void()> callback);

  Ref<Camera> mainCamera;
  Ref<Canvas> canvas;
  Ref<Box> hand;
  /// The words beside the hand, which keep to the side of it that has more room.
  Ref<Box> handHint;
  Vec2 handHintOffset{270, 0};
  /// The centre and the barracks.
  std::array<Ref<Node>, 2> target;
  Ref<Node> buildingPanel, popupBuild, popupMaintower, popupBuildingControl;
  Ref<Node> lastStep;
  int step = TapCenter;
};

} // namespace brixo::ZAV::PVP
