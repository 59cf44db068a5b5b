#pragma once

#include "engine/animation/Figure.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "game/tower/ui/TowerPanel.h"

namespace brixo::Treasure {

/// After a defeat: try again, or watch an ad and go on.
class XTLoseUI : public TowerPanel {
public:
  static constexpr auto fields() {
    return Fields{FIELD(skipBtn), FIELD(retryBtn), FIELD(canvasGroup), FIELD(fallen), FIELD(winner)};
  }

  void Initialize(TreasureAdventure& adventure);
  void Show();
  void Hide();
  void Retry();
  void Skip();

private:
  void dressScene();

  Ref<Button> skipBtn, retryBtn;
  Ref<Group> canvasGroup;
  /// The picture of the defeat: the hero as he fell, and the guardian who won, whom a trap leaves out.
  Ref<Figure> fallen, winner;
};

} // namespace brixo::Treasure
