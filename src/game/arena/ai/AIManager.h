#pragma once

#include "game/arena/ai/AIController.h"
#include "game/common/Singleton.h"

namespace brixo::ZAV {

/// The director. In the first minute of a match it sends one team after another at the player, and behind the menu
/// it stages a fight of two teams, again and again.
class AIManager : public Singleton<AIManager> {
public:
  /// It does nothing until the game has booted.
  bool start = false;

  static constexpr auto fields() { return Fields{FIELD(characters)}; }

  void SetUp(Enemies teams);
  void OnStartMatch();

private:
  enum class DemoStep { Waiting, Hunting, Leaving };

  void onCreate() override { start = false; }
  void onUpdate() override;
  void direct();
  void sendChaser();
  void playDemo(AIController& prey, AIController& hunter);
  void beginHunt(AIController& prey, AIController& hunter);
  void endHunt(AIController& prey, AIController& hunter);
  void restAfterHunt();

  Enemies characters;
  float timer = 2;
  DemoStep state = DemoStep::Waiting;
  float matchTimer = 0;
};

} // namespace brixo::ZAV
