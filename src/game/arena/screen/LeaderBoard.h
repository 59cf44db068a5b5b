#pragma once

#include "game/arena/screen/LeaderBoardElement.h"
#include "game/arena/team/Controller.h"

namespace brixo::ZAV {

/// The strongest teams, in order.
class LeaderBoard : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(players), FIELD(elements), FIELD(fontSize), FIELD(row)}; }

  /// Makes that many rows.
  void Initialize(int num);
  void InitializeLeaderBoard(Teams controllers);
  void UpdateLeaderBoard();
  /// The rows follow the teams only between these two.
  void Active() { isActive = true; }
  void Deactive() { isActive = false; }

private:
  void fillRows();

  Teams players;
  std::vector<Ref<LeaderBoardElement>> elements;
  int fontSize = 40;
  Ref<LeaderBoardElement> row;
  bool isActive = false;
  Subscription teamUpdated, teamDefeated;
};

} // namespace brixo::ZAV
