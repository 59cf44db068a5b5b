/*
 * Counts sessions, active days and play time in one shared object and writes each change through
 * to the preference store. load has to run first, because the other methods add to the values in
 * memory and store the result over the old one. After that tick gathers scaled game time and
 * passes it to checkNewSession, which decides by wall-clock stamps whether the session goes on.
 * Days are counted separately, by calendar date.
 */
#include "sdk/core/SessionClock.h"

#include <tuple>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/Dispatcher.h"
#include "engine/time/FrameClock.h"
#include "engine/time/WallClock.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/core/StoredInt.h"

namespace brixo {
namespace {

constexpr int sessionGapSeconds = 1800;
constexpr float stampInterval = 5;

constexpr StoredInt storedSessions{.key = "mem_gl_count_play", .isCount = true};
constexpr StoredInt storedStamp{"mem_gl_time_session_play"};
constexpr StoredInt storedActiveDays{.key = "mem_gl_count_acdy", .isCount = true};
constexpr StoredInt storedPlayTime{.key = "mem_tot_tim_gpla", .isCount = true};
constexpr StoredInt lastDay{"mem_day_4new", -1}, lastMonth{"mem_month_4new", -1}, lastYear{"mem_year_4new", -1};
constexpr std::string_view timeInGameKey = "mem_tenter_game", timeInSessionKey = "mem_tenter_session";

Routine waitSave4SS() {
  co_await waitSeconds(0.2f);
  storedSessions = sessionClock().counSessionGame;
}

} // namespace

SessionClock& sessionClock() {
  static SessionClock clock;
  return clock;
}

void SessionClock::load() {
  counSessionGame = storedSessions;
  time4SessionGame = storedStamp;
  timeEnterGame = prefs().getFloat(timeInGameKey);
  timeEnterSession = prefs().getFloat(timeInSessionKey);
  // Needs the four values read above, since the check changes them and stores them again. With 0
  // seconds to add, it still renews the stamp.
  if (checkNewSession("create", 0)) dispatcher().startRoutine(waitSave4SS());
  activeDay = storedActiveDays;
  totalTimePlayGame = storedPlayTime;
}

void SessionClock::countDay() {
  // isNewDay also records today, so a second call on the same day clears the flag and counts
  // nothing.
  flagNewDay = isNewDay();
  if (!flagNewDay) return;
  activeDay = saturatingAdd(activeDay, 1);
  storedActiveDays = activeDay;
}

void SessionClock::tick() {
  tforCheckSession += frameTime() * frameClock().timeScale;
  // The counter starts at -1, so the first stamp comes after about 6 seconds of game time and
  // later ones after about 5.
  if (tforCheckSession >= stampInterval) checkNewSession("update", std::exchange(tforCheckSession, 0.f));
}

bool SessionClock::checkNewSession(std::string_view from, float dt) {
  const int64_t now = SdkUtil::CurrentTimeMilis() / 1000;
  // The stamp is stored in 32 bits, so the gap is taken modulo 2^32: it still holds after 2038, and a stamp that lies
  // decades ahead, as -1 does, is an old one rather than one that the clock must first reach. 0 is no stamp yet.
  const auto since = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(time4SessionGame));
  // A gap of exactly 1800 seconds continues the session and 1801 starts a new one. A clock set
  // back slightly gives a negative gap, which also continues it.
  const bool isNew = time4SessionGame == 0 || since > sessionGapSeconds;
  if (isNew) {
    counSessionGame = saturatingAdd(counSessionGame, 1);
    storedSessions = counSessionGame;
    logLine("corvelkit: sdkmanager {} new session={}", from, counSessionGame);
  }
  // In a new session dt is dropped here, though the total below still receives it.
  timeEnterSession = isNew ? 0 : timeEnterSession + dt;
  timeEnterGame += dt;
  time4SessionGame = static_cast<int>(now);
  prefs().setFloat(timeInSessionKey, timeEnterSession);
  prefs().setFloat(timeInGameKey, timeEnterGame);
  storedStamp = time4SessionGame;
  logLine("{} timeEnterGame={} timeEnterSession={}", from, text::number(timeEnterGame), text::number(timeEnterSession));
  return isNew;
}

void SessionClock::addPlayTime(int seconds) {
  totalTimePlayGame = saturatingAdd(totalTimePlayGame, seconds);
  storedPlayTime = totalTimePlayGame;
}

bool SessionClock::isNewDay() {
  const CivilTime today = wallClock().local();
  const std::tuple lastSeen(lastYear.get(), lastMonth.get(), lastDay.get());
  // Tuples compare year, then month, then day: in one year, month 1 day 31 is before month 2 day
  // 1. The fallback of -1 makes a first run a new day.
  if (lastSeen >= std::tuple(today.year, today.month, today.day)) return false;
  logLine("corvelkit: sdkmanager new day");
  lastDay = today.day;
  lastMonth = today.month;
  lastYear = today.year;
  return true;
}

} // namespace brixo
