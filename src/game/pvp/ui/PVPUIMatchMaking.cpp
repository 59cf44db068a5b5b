/*
 * Runs a search from the spinning circle to the start of the battle. StartFinding shows the
 * player's card, then takes the scripted opponent or asks the server; onRivals picks from the
 * answer or falls back to a generated base. Every path meets in OnFoundTarget, which completes the
 * rival, shows its card and hands it to the manager. isActive and searchNumber decide whether a
 * server answer still counts.
 */
#include "game/pvp/ui/PVPUIMatchMaking.h"

#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "game/common/AudioManager.h"
#include "game/common/Countdown.h"
#include "game/common/DataManager.h"
#include "game/common/Utilities.h"
#include "game/pvp/PVPCameraController.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/buildings/PVPBuildingManager.h"
#include "game/pvp/grid/GridManager.h"
#include "game/pvp/rules/Army.h"
#include "game/pvp/rules/Opponents.h"
#include "game/pvp/server/PlayerPictures.h"
#include "game/pvp/server/ServerSession.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"
#include "game/pvp/ui/PanelParts.h"
#include "platform/Settings.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/shell/social/SocialHelper.h"

namespace brixo::ZAV::PVP {
namespace {

void showAvatar(Image& image, Picture standIn, const std::string& url) {
  image.picture = standIn;
  LoadAvatar(url, guarded(image, [&image](Picture picture) {
               if (picture) image.picture = picture;
             }));
}

// A rival without a picture of its own never wears the same face as the player beside it.
Picture rivalFace(const Picture& playerFace) {
  // A copy, so that erase leaves the shared list of default avatars whole.
  std::vector<Picture> faces = DataManager::Instance()->avatarsDefault;
  std::erase(faces, playerFace);
  return faces.empty() ? DataManager::Instance()->GetRandomAvatar() : rng().pick(faces);
}

const PVPData& ownBase() { return DataManager::Instance()->userDataObj.battle; }

} // namespace

REGISTER_COMPONENT(PVPUIMatchMaking);

void PVPUIMatchMaking::Initialize(PVPManager& mode) {
  manager = mode;
  closeButton->onClick([this] { Close(); });
  showAvatar(*playerAvatar, DataManager::Instance()->GetRandomAvatar(), SocialHelper::getImgUrl());
}

void PVPUIMatchMaking::onUpdate() {
  // Scaled by the frame time, so the speed does not hang on the frame rate: a frame of 0.02
  // seconds turns it by 3.
  if (isActive) loadingCircle->setLocalAngle(loadingCircle->localRotation().z - 150 * frameTime());
}

void PVPUIMatchMaking::StartFinding(const UserData& playerData, int totalPower) {
  logLine("checkpvp: GetRevals StartFinding p={}", playerData.battle.troopInfos.size());
  isActive = true;
  playSound("FindMatch");
  FIRhelper::logEvent("pvp_find_battle");
  showSearch(playerData, totalPower);

  // The first match makes no server request; the countdown only gives the search something to
  // show.
  if (PVPManager::PVPFirstMatch == 0) {
    startRoutine(countDown(2, [this] { OnFoundTarget(firstOpponent(setting("pvp.firstOpponent"))); }));
    return;
  }
  // The number is captured by value. If search 1 is closed and search 2 begun, isActive is true
  // again, but a late answer to search 1 carries 1 against 2 and is dropped.
  const auto answer = [this, number = ++searchNumber](const std::vector<UserData>& rivals) {
    if (isActive && number == searchNumber) onRivals(rivals);
  };
  manager->server->GetRevals(totalPower, guarded(this, answer));
}

void PVPUIMatchMaking::showSearch(const UserData& playerData, int totalPower) {
  node().show();
  closeButton->node().show();
  loadingCircle->show();
  versus->hide();
  park(*notFoundTarget, Edge::Bottom);
  // Waits below the screen until showVersus slides it in.
  park(*targetInfo, Edge::Bottom);
  slideIn(*playerInfo, Edge::Top, 0.5f, {0, 280}).ease(Ease::BounceOut);
  playerName->text = displayName(playerData.userName);
  playerPower->text = std::to_string(totalPower);
}

void PVPUIMatchMaking::onRivals(const std::vector<UserData>& rivals) {
  logLine("checkpvp: GetRevals 0 p={}", ownBase().troopInfos.size());
  logLine(rivals.empty() ? "checkpvp: GetRevals 01" : "checkpvp: GetRevals 2");
  const PVPTroopContainerSO& catalogue = *manager->buildingManager->troopContainer;
  const std::optional<UserData> rival = pickRival(rivals, catalogue, manager->gridManager->tileCount());
  // The rival is copied into the parameter, so the log line below can still read it.
  OnFoundTarget(rival ? *rival : LocalUser());
  if (rival) logLine("checkpvp: GetRevals {}-{}", rival->userId, powerOf(rival->battle.troopInfos, catalogue));
}

UserData PVPUIMatchMaking::LocalUser() const {
  // Built from the player's own base, so it works with no answer from the server.
  return generateOpponent(ownBase(), *manager->buildingManager->troopContainer);
}

void PVPUIMatchMaking::OnFoundTarget(UserData target) {
  logLine("checkpvp: GetRevals a0");
  // Stops the circle and turns away any server answer that comes after this.
  isActive = false;
  playSound("TargetFound");
  showAvatar(*targetAvatar, rivalFace(playerAvatar->picture), target.avatarUrl);
  if (displayName(target.userName).empty()) target.userName = rng().pick(Utilities::names());
  // The numbers shown are those of the base that is fought: a generated opponent beside a full grid has more troops.
  const PVPTroopContainerSO& catalogue = *manager->buildingManager->troopContainer;
  target.battle.troopInfos = placeable(target.battle.troopInfos, catalogue, manager->gridManager->tileCount());
  // Counted after the list is cut to what can be placed; the other order would include troops that
  // are not fought.
  target.battle.power = powerOf(target.battle.troopInfos, catalogue);
  targetName->text = displayName(target.userName);
  targetPower->text = std::to_string(target.battle.power);
  showVersus();
  // The target is moved away here, so the labels above must be filled first.
  manager->StartBattle(std::move(target));
}

void PVPUIMatchMaking::showVersus() {
  closeButton->node().hide();
  loadingCircle->hide();
  versus->show();
  // Starts at five times its size and shrinks to 1 in half a second, just before the rival's card
  // arrives at 0.6.
  versus->setLocalScale(5);
  tween::scale(versus, 1, 0.5f).ease(Ease::QuartIn);
  targetInfo->slideTo({0, -300}, 0.6f).ease(Ease::QuartIn);
}

void PVPUIMatchMaking::Close() {
  // Without this a server answer still on its way would start a battle after the player had left.
  isActive = false;
  manager->state = PVPState::HOME;
  manager->cameraController->LockCamera(false);
  node().hide();
}

} // namespace brixo::ZAV::PVP
