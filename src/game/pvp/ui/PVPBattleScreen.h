/*
 * Declares the screen that stands between finding a rival and fighting: `SetInfo` fills the card,
 * `Show` opens it on its main buttons, and the handlers lead into the fight or into arranging the
 * troops and back.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/UserData.h"

namespace brixo::ZAV::PVP {

class PVPManager;

/// The rival's card over a battle, and the buttons that arrange and start it.
class PVPBattleScreen : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(fightButton),    FIELD(formationButton), FIELD(doneButton),     FIELD(cancelButton),
                  FIELD(formationPanel), FIELD(buttonPanel),     FIELD(populationText), FIELD(powerText),
                  FIELD(avatar),         FIELD(nameText)};
  }

  void Initialize(PVPManager& mode);
  void Show();
  void Hide() { node().hide(); }
  void SetInfo(const UserData& rival);
  // Apart from `SetInfo`, so the count can change without the rest of the card.
  void showPopulation(ptrdiff_t count) { populationText->text = std::to_string(count); }

  void StartFight();
  void Formation();
  void ApplyFormation() { endFormation(true); }
  void CancelFormation() { endFormation(false); }

private:
  void endFormation(bool isApply);
  /// Absent hides both.
  void showOnly(Ref<Node> panel);

  Ref<PVPManager> manager;
  Ref<Button> fightButton, formationButton, doneButton, cancelButton;
  // `showOnly` tells these apart by comparing references, so they must be two different nodes,
  // neither of them absent.
  Ref<Node> formationPanel, buttonPanel;
  Ref<Label> populationText, powerText, nameText;
  Ref<Image> avatar;
};

} // namespace brixo::ZAV::PVP
