/*
 * Follows one level play at a time from start to end. The start zeroes the timer, marks the play
 * open and stores level, mode and difficulty in the preferences; the frame tick adds up the
 * seconds; the end reads those stored values back and reports them with the outcome. Because the
 * open mark is stored too, a play cut off by the app's exit can be closed in the next run, once
 * load() has brought the mark back.
 */
#include "sdk/shell/LevelPlayTracker.h"

#include "base/Log.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/SessionClock.h"
#include "sdk/core/StoredInt.h"
#include "sdk/shell/ShellAds.h"

namespace brixo {
namespace {

using Myapi::LevelPassStatus;

constexpr StoredInt storedStatus{"mem_status_play"};
constexpr StoredInt storedLevel{.key = "mem_lv_play_4_log", .fallback = 1, .isCount = true};
constexpr StoredInt storedDifficulty{"mem_dif_play_4_log", 1};
constexpr std::string_view modeKey = "mem_mode_play_4_log";

/// The endings of a level's events, after "level_", the mode and the level.
using Words = std::vector<std::string_view>;

// A replay gives two events, the common "_play" and its own word, so "_play" counts first tries
// and replays alike.
Words startWords(LevelPassStatus status) {
  switch (status) {
    case LevelPassStatus::PlayRe: return {"_play", "_playre"};
    case LevelPassStatus::PlayAgain: return {"_play", "_playagain"};
    default: return {"_play"};
  }
}

Words endWords(LevelPassStatus status) {
  switch (status) {
    case LevelPassStatus::Win: return {"_win"};
    case LevelPassStatus::WinAgain: return {"_win", "_winagain"};
    case LevelPassStatus::Lose: return {"_lose"};
    case LevelPassStatus::LoseAgain: return {"_lose", "_loseagain"};
    case LevelPassStatus::Skip: return {"_skip"};
    default: return {"_endother"};
  }
}

// Mode "hard", level 7 and WinAgain give "level_hard_007_win" and "level_hard_007_winagain"; with
// an empty mode the first is "level_007_win".
void logLevelEvents(int lv, const std::string& mode, const Words& words) {
  const std::string prefix = mode.empty() ? "" : mode + '_';
  for (const std::string_view word : words) FIRhelper::logEvent(fmt::format("level_{}{:03}{}", prefix, lv, word));
}

} // namespace

void LevelPlayTracker::load() { statusCheckFollowPlay = storedStatus; }

void LevelPlayTracker::tick() {
  // A frozen game (time scale near 0) adds nothing, while slowed or sped-up play still counts in
  // real seconds.
  if (isPlaying() && frameClock().timeScale >= 0.00001f) duarationPlayLv += unscaledFrameTime();
}

void LevelPlayTracker::onPlayGame(int lv, LevelPassStatus statusplay, const std::string& where, const std::string& mode,
                                  Myapi::TypeDif type) {
  duarationPlayLv = 0;
  // A play still open is only noted in the log: the new one takes over its timer and stored
  // values, and no end event is sent for it.
  if (isPlaying()) logLine("corvelkit: sdkmanager Follow Play game is wrong, let double check end game!!!!!!!!!!!!");
  setPlaying(true);
  storedLevel = lv;
  prefs().setText(modeKey, mode);
  storedDifficulty = static_cast<int>(type);
  logLevelEvents(lv, mode, startWords(statusplay));
  Myapi::LogEventApi::Instance().logLevel(lv, mode, type, statusplay, 0, where);
}

void LevelPlayTracker::onEndGame(LevelPassStatus stateEnd, const std::string& where) {
  if (!isPlaying()) logLine("corvelkit: sdkmanager Follow Play game is wrong, let double check play game!!!!!!!!!!!!");
  setPlaying(false);
  // Whole seconds go into the reports, but the check below uses the unrounded time: 10.4 is
  // reported as 10 and still passes "> 10".
  const int seconds = truncateToInt(duarationPlayLv);
  sessionClock().addPlayTime(seconds);
  const std::string mode = prefs().getText(modeKey);
  logLevelEvents(storedLevel, mode, endWords(stateEnd));
  const auto difficulty = static_cast<Myapi::TypeDif>(storedDifficulty.get());
  Myapi::LogEventApi::Instance().logLevel(storedLevel, mode, difficulty, stateEnd, seconds, where);
  if (duarationPlayLv > 10 && shellAds()) shellAds()->checkChangeSpecialCon();
}

void LevelPlayTracker::setPlaying(bool playing) {
  statusCheckFollowPlay = playing ? 1 : 0;
  storedStatus = statusCheckFollowPlay;
}

} // namespace brixo
