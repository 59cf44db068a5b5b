/*
 * Asks the API for the online time and, on success, puts it into the shared session clock beside
 * the device's time, both in whole minutes.
 */
#include "sdk/core/OnlineTimeFetch.h"

#include "base/Numbers.h"
#include "engine/time/Scheduler.h"
#include "sdk/core/ApiManager.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/SessionClock.h"

namespace brixo {
namespace {

constexpr int mostTries = 4;
constexpr float secondsBetweenTries = 60;

int minutesOf(int64_t millis) { return saturate<int>(millis / 60'000); }

} // namespace

void OnlineTimeFetch::attempt(std::function<void()> onKnown, std::function<void()> retry) {
  // Counted before the request, so the first four answers see 1 to 4, and only failures 1 to 3
  // schedule `retry`.
  ++tries_;
  ApiManager::Instance().getTimeOnline(guarded(lifetime_, [this, onKnown, retry](bool success, int64_t time) {
    if (success) {
      sessionClock().timeOnline = minutesOf(time);
      sessionClock().timeWhenGetOnline = minutesOf(GameHelperAndroid::CurrentTimeMilisReal());
      if (onKnown) onKnown();
    } else if (tries_ < mostTries) {
      scheduler().after(lifetime_, secondsBetweenTries, retry);
    }
  }));
}

} // namespace brixo
