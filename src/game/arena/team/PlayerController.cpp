/*
 * Steers a team by joystick, fits the camera to its strongest unit and ends the match when the
 * team falls. `Evolution` and `Revive` both start from `lastPower`, because the total may be 0
 * after a fall. Grace time shields the team from hazards, but not from fights, which do not pass
 * through `TakeDamage`.
 */
#include "game/arena/team/PlayerController.h"

#include <algorithm>

#include "base/Numbers.h"
#include "engine/content/Register.h"
#include "game/arena/CameraController.h"
#include "game/arena/MatchOutcome.h"
#include "game/arena/team/TeamRules.h"
#include "game/common/DataManager.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(PlayerController);

void PlayerController::Initialize(int id) {
  // Moved first, because the base class spawns the first unit at the team's position.
  node().setPosition({});
  graceLeft = 0;
  Controller::Initialize(id);
  playerName = DataManager::Instance()->userDataObj.userName;
  SetColorTeam(DataManager::Instance()->GetCurrentColor());
  zoomToStrongest();
}

void PlayerController::OnLobby() {
  // The reset finds the collider that `retire` switches off. Neither raises a defeat, so no match
  // is finished here.
  ResetController();
  retire();
}

void PlayerController::UpdateLogic() {
  constexpr float edgeMargin = 0.5f;
  graceLeft = std::max(graceLeft - frameTime(), 0.f);
  if (isActive && !isInteracting) {
    // The team stops half a unit short of the map's edge.
    direction = clampAtEdges(joystick->direction().normalized(), contactBound, mapBound.grown(-edgeMargin));
    advance(direction);
  }
  leadMembers();
}

void PlayerController::AddAlly(Character& newCharacter, bool addPower) {
  Controller::AddAlly(newCharacter, addPower);
  zoomToStrongest();
}

void PlayerController::zoomToStrongest() {
  const auto strongest = GetHighestPowerCharacter(listCharacter);
  if (strongest) CameraController::Instance()->SetOrthoSize(strongest->orthosize, 0.5f);
}

void PlayerController::OnDead() {
  // Checked here as well, since the base class returns silently and the match would be finished
  // twice.
  if (hasFallen()) return;
  Controller::OnDead();
  MatchOutcome::Instance()->FinishMatch(false);
}

void PlayerController::TakeDamage(const DamageInfo& damageInfo) {
  // Grace also keeps off the effect that the hazard carries.
  if (graceLeft <= 0) Controller::TakeDamage(damageInfo);
}

void PlayerController::Evolution() {
  // From 7 the gain is 21 / 10 = 2, which makes 9. The 64-bit product cannot overflow.
  lastPower = std::max(saturate<int>(lastPower + int64_t{totalPower} * 3 / 10), 1);
  // A team that fell during the break keeps the gain for its revive.
  if (!hasFallen()) SetPower(lastPower);
}

void PlayerController::Revive() {
  rise();
  graceLeft = reviveGrace;
  SetPower(std::max(saturatingMultiply(lastPower, 2), 1));
  // The next frame looks for fights before it measures, so the new units' bounds are needed now.
  UpdateBound();
}

} // namespace brixo::ZAV
