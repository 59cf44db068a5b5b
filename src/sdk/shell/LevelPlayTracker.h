#pragma once

#include <string>

#include "sdk/analytics/LogEventApi.h"

namespace brixo {

/// Times a level from its start to its end, and reports both. An open play is stored, so that the next run can close
/// it.
class LevelPlayTracker {
public:
  void load();
  /// Once a frame.
  void tick();
  bool isPlaying() const { return statusCheckFollowPlay == 1; }

  void onPlayGame(int lv, Myapi::LevelPassStatus statusplay, const std::string& where, const std::string& mode,
                  Myapi::TypeDif type);
  void onEndGame(Myapi::LevelPassStatus stateEnd, const std::string& where);

private:
  void setPlaying(bool playing);

  int statusCheckFollowPlay = 0;
  /// In seconds.
  float duarationPlayLv = 0;
};

} // namespace brixo
