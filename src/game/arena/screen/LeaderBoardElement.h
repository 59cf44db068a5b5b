#pragma once

#include "engine/ui/Label.h"

namespace brixo::ZAV {

class Controller;

/// One row of a ranking.
class LeaderBoardElement : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(scoreText), FIELD(nameText), FIELD(deathIcon)}; }

  void SetTextSize(int size) { scoreText->size = nameText->size = static_cast<float>(size); }
  /// Without a team the row hides.
  void UpdateDisplay(int rankingPosition, Ref<Controller> controller);

private:
  Ref<Label> scoreText, nameText;
  Ref<Node> deathIcon;
};

} // namespace brixo::ZAV
