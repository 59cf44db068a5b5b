/*
 * Leads the player through the steps in enum order. NextStep moves on and records the step, then
 * OnNextStep swaps the hints and lifts that step's button above the overlay. Entries of
 * targetButtons must be set before their step begins.
 */
#include "game/pvp/ui/PVPTutorial.h"

#include "engine/content/Register.h"
#include "game/common/CanvasPositions.h"
#include "game/pvp/PVPManager.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPTutorial);

void PVPTutorial::ActiveTutorial() {
  node().show();
  step = TapCenter;
  OnNextStep();
}

void PVPTutorial::NextStep() {
  ++step;
  // From BuyTroop, 5, the step becomes 6, which is Over, and the flag becomes -1.
  PVPManager::PVPTutorialFlag = step < Over ? step : -1;
  OnNextStep();
}

bool PVPTutorial::expects(BuildingName name) const {
  return (step == TapCenter && name == BuildingName::CENTER) || (step == TapBarracks && name == BuildingName::BARRACKS);
}

void PVPTutorial::OnNextStep() {
  showHints();
  stopRoutines();
  // Comes before the return below, so that the last button is lowered at Over too.
  if (lastStep) lastStep->get<Canvas>().setEnabled(false);
  if (step >= Over) return;

  // The return above also keeps the index inside the array, which has Over entries.
  lastStep = targetButtons[step];
  Canvas& lift = lastStep->find<Canvas>() ? lastStep->get<Canvas>() : lastStep->add<Canvas>();
  lift.order = canvas->order + 1;
  lift.setEnabled(false);
  startRoutine(IEDelay(0.1f, [&lift] { lift.setEnabled(true); }));
}

void PVPTutorial::showHints() {
  const bool pointsAtBuilding = step == TapCenter || step == TapBarracks;
  hand->node().setShown(pointsAtBuilding);
  buildingPanel->setShown(!pointsAtBuilding && step != Over);
  popupBuild->setShown(step == BuildCenter || step == BuildBarracks);
  popupMaintower->setShown(step == CloseCenter);
  popupBuildingControl->setShown(step == BuyTroop);
}

void PVPTutorial::onLateUpdate() {
  if (!hand->node().isShown()) return;
  const Vec2 at = WorldToCanvasPosition(*canvas, target[step == TapCenter ? 0 : 1]->position().xy(), *mainCamera);
  // At x = -200 the hint's offset is +270, at x = 200 it is -270.
  hand->setPosition(at);
  // Below the hand the words would cover the menu button or the next plot.
  if (handHint) handHint->setPosition({at.x < 0 ? handHintOffset.x : -handHintOffset.x, handHintOffset.y});
}

Routine PVPTutorial::IEDelay(float duration, std::function<void()> callback) {
  co_await waitSeconds(duration);
  callback();
}

} // namespace brixo::ZAV::PVP
