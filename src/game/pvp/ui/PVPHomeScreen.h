/*
 * Declares the home base's screen, whose state is a team size held in the object and two stored
 * numbers shared by all instances. `Initialize` must run before the rest, as it sets `manager` and
 * subscribes to the events that keep the team size current.
 */
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "sdk/core/StoredInt.h"

namespace brixo::ZAV::PVP {

class PVPBuilding;
class PVPManager;
class PVPRevivePopup;
class PVPUIBuldingPanel;
class PVPUINoConnection;

/// The buttons around the base, and the mission to buy eight soldiers that unlocks battles and the ranking.
class PVPHomeScreen : public Component {
public:
  Ref<PVPUIBuldingPanel> buldingPanel;
  Ref<PVPRevivePopup> revivePopup;

  static constexpr auto fields() {
    return Fields{FIELD(buldingPanel), FIELD(revivePopup),    FIELD(noConnection),  FIELD(defendFormationBtn),
                  FIELD(findMatchBtn), FIELD(applyFormation), FIELD(settingButton), FIELD(backToMenuButton),
                  FIELD(rankButton),   FIELD(missionText),    FIELD(handFindMacth), FIELD(groupButton)};
  }

  void Initialize(PVPManager& mode);
  void Show();
  void Hide() { node().hide(); }
  void CheckTroop(int count);
  void OnBoughtTroop();
  void OnSelectBuilding(PVPBuilding& building);

  void FindMatch();
  void DefendFormation();
  void Apply();
  static void OpenSetting();
  static void BackToMenu();

private:
  // The objects are constants; what changes is the number kept under each key.
  static constexpr StoredInt buySoldierCount{.key = "buy_soldier_count", .isCount = true};
  // Used as a flag: 1 once the ranking has been unlocked.
  static constexpr StoredInt showsRank{.key = "mem_show_rank", .isCount = true};

  // More than 7 means the eighth purchase completes it; the text in `showMission` names the same
  // 8, so change both together.
  static bool isMissionDone() { return buySoldierCount > 7; }
  void showMission();

  Ref<PVPUINoConnection> noConnection;
  Ref<Button> defendFormationBtn, findMatchBtn, applyFormation, settingButton, backToMenuButton, rankButton;
  Ref<Label> missionText;
  Ref<Node> handFindMacth, groupButton;
  Ref<PVPManager> manager;
  int troopCount = 0;
  // Held as long as the screen, since their callbacks capture `this`.
  Subscription teamModified, troopBought;
};

} // namespace brixo::ZAV::PVP
