#pragma once

#include <string_view>

namespace brixo {

/// Sessions, active days and the time spent in the app. Until it is loaded it shows the start of a first session.
class SessionClock {
public:
  int counSessionGame = 1;
  /// Seconds of game time since the install, and in this session. Both grow at the stamps, every 5 seconds.
  float timeEnterGame = 0, timeEnterSession = 0;
  /// The calendar days on which the app was started.
  int activeDay = 0;
  /// This run is the first of its day.
  bool flagNewDay = false;
  /// Seconds of tracked level plays.
  int totalTimePlayGame = 0;
  /// The online time at its last fetch and the device's time at that moment, in Unix minutes; -1 before a fetch.
  int timeOnline = -1, timeWhenGetOnline = -1;

  /// Reads the stored counters and stamps.
  void load();
  void countDay();
  /// Once a frame.
  void tick();
  /// The stamp: after a gap of more than half an hour a new session begins. Answers whether one did.
  bool checkNewSession(std::string_view from, float dt);
  void addPlayTime(int seconds);

  /// Whether today is later than the last day seen, which today then becomes.
  static bool isNewDay();

private:
  int time4SessionGame = 0;
  float tforCheckSession = -1;
};

SessionClock& sessionClock();

} // namespace brixo
