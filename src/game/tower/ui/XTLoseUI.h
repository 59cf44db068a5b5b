#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "game/tower/ui/TowerPanel.h"

namespace brixo::Treasure {

/// After a defeat: try again, or watch an ad and go on.
class XTLoseUI : public TowerPanel {
public:
  static constexpr auto fields() { return Fields{FIELD(skipBtn), FIELD(retryBtn), FIELD(canvasGroup)}; }

  void Initialize(TreasureAdventure& adventure);
  void Show();
  void Hide();
  void Retry();
  void Skip();

private:
  Ref<Button> skipBtn, retryBtn;
  Ref<Group> canvasGroup;
};

} // namespace brixo::Treasure
