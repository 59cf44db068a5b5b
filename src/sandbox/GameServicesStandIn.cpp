/*
 * Simulates signing in and reporting to game services. signIn waits out the delay, settles the
 * outcome and fills player_, and report relies on player_ to tell whether a call succeeds. Score
 * and achievement calls are written out as text and passed to report, which traces them and
 * answers after the same delay.
 */
#include "sandbox/GameServicesStandIn.h"

#include <fmt/format.h>

#include "base/Records.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "sandbox/Sandbox.h"
#include "sandbox/ads/PromoImageServer.h"

namespace brixo {

GameServicesStandIn::GameServicesStandIn(Sandbox& sandbox) : sandbox_(sandbox) {
  PromoImageServer::servePictures(sandbox, "players.sandbox.test", "Avatars/");
  JavaClass& helper = sandbox.java().defineClass("com.helper.game.GGHelper");
  helper.define("login", [] {});
  helper.define("submitScore", [](int, const std::string&) {});
  helper.define("showLeaderBoard", [] {});
}

void GameServicesStandIn::activate() { trace("services", "activate()"); }

void GameServicesStandIn::signIn(std::function<void(SignInStatus)> answer) {
  trace("services", "signIn()");
  sandbox_.later(delay(), [this, answer = std::move(answer)] {
    const SignInStatus status = signInOutcome();
    // An earlier player is dropped first, so a failed or cancelled attempt leaves nobody signed
    // in. The new one is set before the answer, whose code may ask for player().
    player_.reset();
    if (status == SignInStatus::Success) player_ = readRecord<LocalPlayer>(sandbox_.settings()["gameServices.player"]);
    answer(status);
  });
}

SignInStatus GameServicesStandIn::signInOutcome() const {
  // Being offline outweighs the cancel setting.
  if (!sandbox_.isOnline()) return SignInStatus::InternalError;
  return sandbox_.settings()["gameServices.cancels"].asBool() ? SignInStatus::Canceled : SignInStatus::Success;
}

void GameServicesStandIn::reportScore(int score, const std::string& leaderboardId, Answer answer) {
  report(fmt::format("reportScore({}, {})", score, jsonQuote(leaderboardId)), std::move(answer));
}

void GameServicesStandIn::reportProgress(const std::string& achievementId, double progress, Answer answer) {
  report(fmt::format("reportProgress({}, {})", jsonQuote(achievementId), text::number(progress)), std::move(answer));
}

void GameServicesStandIn::incrementAchievement(const std::string& achievementId, int steps, Answer answer) {
  report(fmt::format("incrementAchievement({}, {})", jsonQuote(achievementId), steps), std::move(answer));
}

void GameServicesStandIn::showLeaderboards() { trace("services", "showLeaderboards()"); }

void GameServicesStandIn::showAchievements() { trace("services", "showAchievements()"); }

double GameServicesStandIn::delay() const { return sandbox_.settings()["gameServices.delay"].asDouble(); }

void GameServicesStandIn::report(const std::string& call, Answer answer) {
  trace("services", call);
  // Success needs a signed-in player and a connection when the delay ends, so a report made just
  // before a sign-in finishes can still succeed.
  sandbox_.later(delay(), [this, answer = std::move(answer)] { answer(player_ && sandbox_.isOnline()); });
}

} // namespace brixo
