#pragma once

#include "engine/ui/Button.h"
#include "game/tower/ui/TowerPanel.h"

namespace brixo::Treasure {

/// A panel that starts play at the first touch, for a level that waits for one.
class XTMainUI : public TowerPanel {
public:
  static constexpr auto fields() { return Fields{FIELD(startBtn)}; }

  void Initialize(TreasureAdventure& adventure);
  void StartGame();
  void Show() {}
  void Hide() {}

private:
  void onUpdate() override;

  Ref<Button> startBtn;
  bool wasHeld_ = false;
};

} // namespace brixo::Treasure
