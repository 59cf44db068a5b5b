/*
 * Fills a scrolling board with ranked players taken from a server reply. Initialize has to run
 * first, since it stores the manager and wires the buttons. Show then locks the camera, empties
 * the rows and asks for a ranking, whose reply is kept in listRank. Switching between the two
 * views redraws from that copy without asking again. isActive and openingNumber decide whether a
 * late answer may still touch the board.
 */
#include "game/pvp/ui/PVPUIRank.h"

#include <algorithm>
#include <string>

#include "base/Color.h"
#include "base/Text.h"
#include "engine/content/Register.h"
#include "engine/render/Picture.h"
#include "engine/scene/Copy.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "game/common/DataManager.h"
#include "game/pvp/PVPCameraController.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/buildings/PVPBuildingManager.h"
#include "game/pvp/rules/RankNumbers.h"
#include "game/pvp/server/PlayerPictures.h"
#include "game/pvp/server/RankingApi.h"
#include "game/pvp/ui/PanelParts.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/shell/GameHelper.h"
#include "sdk/shell/SDKManager.h"

namespace brixo::ZAV::PVP {
namespace {

/// The children of a row.
enum RowPart { Background, Avatar, Name, Flag, Attack, Rank };

/// Whatever a server sends, the board makes no more rows than this.
constexpr size_t mostRows = 200;

/// A player keeps the same face from one opening to the next.
Picture defaultAvatarOf(const std::string& userId) {
  const std::vector<Picture>& faces = DataManager::Instance()->avatarsDefault;
  size_t sum = 0;
  // Reading the letters as unsigned keeps bytes above 127 from being added as negative numbers.
  // The sum picks the face: "AB" gives 65 + 66 = 131, and among 5 faces 131 % 5 = 1, the second.
  // The list of faces must not be empty.
  for (const unsigned char letter : userId) sum += letter;
  return faces[sum % faces.size()];
}

void showPictures(Node& row, const io::RankingUserItem& item) {
  Image& avatar = row.child(Avatar).get<Image>();
  // The default face goes in first, so the row has a picture while the player's own loads, and
  // keeps it if none arrives.
  avatar.picture = defaultAvatarOf(item.userid);
  const auto replace = [&avatar](Picture picture) {
    if (picture && PVPUIRank::isActive) avatar.picture = picture;
  };
  if (text::length(item.avatar) > 10) LoadAvatar(item.avatar, guarded(avatar, replace), 80);

  Image& flag = row.child(Flag).get<Image>();
  flag.picture = flagOf(item.country);
  // Rows are reused, so a flag hidden for one player must be shown again for the next.
  flag.node().setShown(static_cast<bool>(flag.picture));
}

} // namespace

REGISTER_COMPONENT(PVPUIRank);

void PVPUIRank::Initialize(PVPManager& mode) {
  manager = mode;
  bttop100->onClick([this] { onclickTop100(); });
  btBack->onClick([this] { onclickBack(); });
  btClose->onClick([this] { onlickClose(); });
  setStateRank(0);
}

void PVPUIRank::Show() {
  manager->cameraController->LockCamera(true);
  node().show();
  setStateRank(0);
  // Must be set before getRank, because an answer that finds it false is dropped.
  isActive = true;
  resetData();
  getRank();
}

void PVPUIRank::onlickClose() {
  node().hide();
  isActive = false;
  // A formation under the board keeps its own lock.
  manager->cameraController->LockCamera(manager->buildingManager->isFormating);
}

void PVPUIRank::onclickBack() {
  setStateRank(0);
  initDataRank();
}

void PVPUIRank::onclickTop100() {
  setStateRank(1);
  initDataRank();
}

void PVPUIRank::setStateRank(int state) {
  stateRank = state;
  bttop100->node().setShown(state == 0);
  btBack->node().setShown(state != 0);
  uiTitle->text = state == 0 ? "RANKING" : "TOP 20";
}

void PVPUIRank::resetData() {
  listRank = {};
  showRows({});
}

void PVPUIRank::getRank() {
  loading->show();
  const int now = static_cast<int>(SdkUtil::CurrentTimeMilis() / 60000);
  // Counted in whole minutes. After a fetch in minute 100, minute 101 still uses the cache and
  // minute 102 does not. A clock that was set back gives a negative age, which also rules the
  // cache out. The wider type keeps the subtraction from overflowing.
  const int64_t age = int64_t{now} - lastFetch;
  const bool useCache = age >= 0 && age < 2;
  // The lambda keeps the number of its own request. If the board is closed and reopened while
  // request 1 is pending, openingNumber is 2 and the first answer is ignored.
  const auto answer = [this, now, useCache, opening = ++openingNumber](const auto& reply) {
    if (!isActive || opening != openingNumber) return;
    // Only a fresh, successful reply moves the time on. A cached one must not, or it would prolong
    // its own life.
    if (takeReply(reply) && !useCache) lastFetch = now;
  };
  const int attack = DataManager::Instance()->userDataObj.battle.power;
  io::RankingApi::Instance().getRank(GameHelper::deviceid(), attack, useCache, guarded(this, answer));
}

bool PVPUIRank::takeReply(const std::optional<io::RankingApiResultOb>& reply) {
  loading->hide();
  if (!reply || reply->status != 1) {
    resetData();
    SDKManager::Instance().showPopupNotConnection("ERROR", "Connect error, please try agian!");
    return false;
  }
  listRank = *reply;
  listRank.sortListMy();
  checkRankinListUser(listRank, GameHelper::deviceid());
  // Draws whichever view is selected by now, which may have changed while the reply was under way.
  initDataRank();
  return true;
}

void PVPUIRank::initDataRank() { stateRank != 0 ? initDataTop() : initDataRankUer(); }

void PVPUIRank::showRows(const Rows& rows) {
  const int count = static_cast<int>(std::min(rows.size(), mostRows));
  while (containList->childCount() < count) copyOf(containList->child(0), {.parent = containList});
  for (int i = 0; i < containList->childCount(); ++i) {
    // Rows are added when needed but not removed: 20 entries after 50 leave the last 30 hidden. An
    // empty list hides even the sample row, which stays available for copying.
    containList->child(i).setShown(i < count);
    if (i < count) initholderItem(containList->child(i), rows[i]);
  }
  containList->findAbove<ScrollList>()->scrollTo(0);
}

void PVPUIRank::initholderItem(Node& row, const io::RankingUserItem& item) {
  showPictures(row, item);
  row.child(Attack).get<Label>().text = std::to_string(item.attack);
  row.child(Rank).get<Label>().text = fmt::format("Rank\n{}", item.top);

  const bool isMine = item.userid == GameHelper::deviceid();
  row.child(Name).get<Label>().text = isMine ? "YOU" : displayName(item.username);
  // Size and colour are set in both cases, because a reused row may have belonged to the player
  // before.
  row.child(Background).get<Box>().size = isMine ? Vec2{0, 0} : Vec2{-10, -10};
  row.child(Background).get<Image>().color =
      isMine ? Color{1, 0.9700249f, 0.6933962f, 1} : Color{0.63835f, 0.8030223f, 0.8962264f, 1};
}

} // namespace brixo::ZAV::PVP
