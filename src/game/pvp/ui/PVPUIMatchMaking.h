#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/UserData.h"

namespace brixo::ZAV::PVP {

class PVPManager;

/// Finds an opponent and shows the two cards. The first is scripted; later ones come from the server or are generated.
class PVPUIMatchMaking : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(loadingCircle), FIELD(versus),       FIELD(notFoundTarget), FIELD(closeButton),
                  FIELD(playerInfo),    FIELD(playerAvatar), FIELD(playerName),     FIELD(playerPower),
                  FIELD(targetInfo),    FIELD(targetAvatar), FIELD(targetName),     FIELD(targetPower)};
  }

  void Initialize(PVPManager& mode);
  void StartFinding(const UserData& playerData, int totalPower);
  void OnFoundTarget(UserData target);
  void Close();
  void SetActive(bool status) { node().setShown(status); }
  Picture rivalPicture() const { return targetAvatar->picture; }

private:
  void onUpdate() override;
  void showSearch(const UserData& playerData, int totalPower);
  void onRivals(const std::vector<UserData>& rivals);
  UserData LocalUser() const;
  void showVersus();

  Ref<Node> loadingCircle, versus;
  Ref<Button> closeButton;
  Ref<Box> notFoundTarget, playerInfo, targetInfo;
  Ref<Image> playerAvatar, targetAvatar;
  Ref<Label> playerName, playerPower, targetName, targetPower;
  Ref<PVPManager> manager;
  /// It is searching.
  bool isActive = false;
  /// An answer counts only for the search that asked for it.
  int searchNumber = 0;
};

} // namespace brixo::ZAV::PVP
