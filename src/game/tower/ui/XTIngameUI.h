#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "game/tower/ui/TowerPanel.h"
#include "sdk/core/StoredInt.h"

namespace brixo::Treasure {

/// What shows during play: the level's number, three ways out of a fix, and the hint for the first drag.
class XTIngameUI : public TowerPanel {
public:
  /// 1 once the hint has been dismissed.
  static constexpr StoredInt tutorialFlag{"tfthm"};

  static constexpr auto fields() {
    return Fields{FIELD(restartButton), FIELD(powerx2Button), FIELD(skipButton), FIELD(levelTxt),
                  FIELD(tutorial),      FIELD(hintHand),      FIELD(actions)};
  }

  void Initialize(TreasureAdventure& adventure);
  void Show();
  void Hide() { node().hide(); }
  void SetActiveTutorial(bool status);
  void Restart();
  void Skip();
  void PowerX2();

private:
  void onUpdate() override;
  /// The hand shows the way from where the hero stands, and gives way while the player drags him.
  void pointHint();

  Ref<Button> restartButton, powerx2Button, skipButton;
  Ref<Label> levelTxt;
  Ref<Node> tutorial;
  Ref<Node> hintHand;
  /// The three buttons, which fade out of the way of the finale.
  Ref<Group> actions;
};

} // namespace brixo::Treasure
