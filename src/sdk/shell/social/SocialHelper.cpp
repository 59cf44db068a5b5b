/*
 * Sends scores, achievements and leaderboard requests to the platform's game services and holds
 * the sign-in state that decides when they may go out. The public operations pass through
 * request(), which runs the action once a sign-in attempt has ended and a player is there, or else
 * parks it in pending_ and may start a sign-in. onSignIn() closes the attempt: it saves the
 * player, answers the caller, sets the state and then runs or drops the parked action.
 */
#include "sdk/shell/social/SocialHelper.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/content/Register.h"
#include "engine/storage/Preferences.h"
#include "platform/JavaHandle.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/ImageLoader.h"

namespace brixo {
namespace {

GameServices& client() { return service<GameServices>(); }
LocalPlayer localPlayer() { return client().player().value_or(LocalPlayer()); }
JavaHandle javaHelper() { return JavaHandle::construct("com.helper.game.GGHelper"); }

// The callback may be empty, since authentSocial() can be called without one, and calling an empty
// std::function would throw.
void answer(const LoginCallback& onLoginService, bool isSignedIn) {
  const LocalPlayer player = isSignedIn ? localPlayer() : LocalPlayer();
  if (onLoginService) onLoginService(isSignedIn ? 1 : 0, player.id, player.name, player.pictureUrl);
}

void remember(const LocalPlayer& player) {
  prefs().setInt("mem_login_game_user", 1);
  prefs().setText("GameUserId", player.id);
  prefs().setText("GameUserName", player.name);
  prefs().setText("GameUserAva", player.pictureUrl);
}

// The returned callback keeps the bare pointer and not the text, so the line must outlive the
// answer of the services. String literals do.
GameServices::Answer logged(const char* line) {
  return [line](bool success) { logLine("{}{}", line, text::boolean(success)); };
}

void _submitScore(const std::string& leaderboardId, int score) {
  logLine("corvelkit: social _submitScore");
  client().reportScore(score, leaderboardId, logged("corvelkit: social _submitScore "));
}

void _showLeaderBoard() {
  logLine("corvelkit: social _showLeaderBoard");
  client().showLeaderboards();
}

void _submitArchivement(const std::string& id, double progress) {
  client().reportProgress(id, progress, logged("corvelkit: social _submitArchivement "));
}

void _showArchivement() { client().showAchievements(); }

void _incrementAchievement(const std::string& id, int steps) {
  client().incrementAchievement(id, steps, logged("corvelkit: social _incrementAchievement "));
}

} // namespace

REGISTER_COMPONENT(SocialHelper);

void SocialHelper::onCreate() {
  if (claimInstance()) client().activate();
}

void SocialHelper::authentSocial(LoginCallback onLoginService) {
  // Set before the services are called: if they answered at once, setting it afterwards would
  // overwrite the result from onSignIn() and leave the state at Running.
  stateAuthent = SignIn::Running;
  logLine("corvelkit: authentSocial 1");
  client().signIn(guarded(this, [this, onLoginService](SignInStatus status) { onSignIn(status, onLoginService); }));
}

void SocialHelper::onSignIn(SignInStatus status, const LoginCallback& onLoginService) {
  logLine("corvelkit: authentSocial = {}", enumName(status));
  const bool isSignedIn = status == SignInStatus::Success;
  if (isSignedIn) remember(localPlayer());
  // The state is still Running while the caller hears the answer, so an operation requested inside
  // the callback is parked and then run at the end of this method.
  answer(onLoginService, isSignedIn);
  stateAuthent = isSignedIn ? SignIn::SignedIn : SignIn::Failed;
  // Emptying pending_ first makes sure that an action runs once. After a failed sign-in it is
  // dropped. If showLeaderBoard() and then submitScore() were parked, only the score goes out.
  if (const auto action = std::exchange(pending_, {}); action && isSignedIn) action();
}

Routine SocialHelper::authentSocialDelay(LoginCallback onLoginService, float seconds) {
  logLine("corvelkit: social authentSocialDelay 1");
  co_await waitSeconds(seconds);
  logLine("corvelkit: social authentSocialDelay 2");
  // The state is read after the wait, because another caller may have signed in meanwhile. A
  // finished attempt is not repeated; its result is passed on.
  if (stateAuthent == SignIn::NeverTried) {
    logLine("corvelkit: social authentSocialDelay 3");
    authentSocial(onLoginService);
  } else if (stateAuthent != SignIn::Running) {
    answer(onLoginService, stateAuthent == SignIn::SignedIn);
  }
}

std::string SocialHelper::getImgUrl() { return localPlayer().pictureUrl; }

void SocialHelper::showAvatar(Ref<Image> img, std::function<void(bool)> cb) {
  const auto show = [img, cb](const Picture& picture) {
    // Loading may end after the image has gone, so it is tested again here. The callback hears
    // whether a picture came, even when there is no image left to show it.
    if (picture && img) img->picture = picture;
    if (cb) cb(static_cast<bool>(picture));
  };
  const std::string address = getImgUrl();
  // A text of five characters or fewer, such as the empty one of a signed-out player, is not
  // loaded: the image stays as it is and the callback hears false.
  text::length(address) > 5 ? ImageLoader::loadImageTexture(address, 100, 100, show) : show({});
}

void SocialHelper::request(Operation operation) {
  const auto logStep = [&](int step) { logLine("corvelkit: {}{}", operation.logStem, step); };
  logStep(1);
  if (stateAuthent == SignIn::SignedIn || stateAuthent == SignIn::Failed) {
    // A failed attempt is not repeated from here. Without a player the operation is dropped
    // without an answer.
    if (!client().player()) return;
    logStep(4);
    return operation.action();
  }
  logStep(2);
  // Replaces an operation that is already waiting. It is stored before the returns below, so it
  // still runs if a sign-in started elsewhere succeeds later.
  pending_ = operation.action;
  if (stateAuthent == SignIn::Running) return;
  logStep(3);
  if (operation.needsEarlierSignIn) {
    if (prefs().getInt("mem_login_gg_ok") != 1) return;
    logStep(4);
  }
  authentSocial();
}

void SocialHelper::submitScore(LEADER_BOARD_TYPE type, int score) {
  // The arguments are captured by value because the action may run long after this call has
  // returned.
  request({"social submitScore", [=] { _submitScore(getLeaderBoardId(type), score); }, true});
}

void SocialHelper::showLeaderBoard() { request({"social showLeaderBoard", _showLeaderBoard}); }

void SocialHelper::submitArchivement(const std::string& id, double progress) {
  request({"social submitArchivement ", [=] { _submitArchivement(id, progress); }});
}

void SocialHelper::showArchivement() { request({"social showArchivement ", _showArchivement}); }

void SocialHelper::incrementAchievement(const std::string& id, int steps) {
  request({"social incrementAchievement ", [=] { _incrementAchievement(id, steps); }});
}

bool SocialHelper::checkGamePlayInstalled() {
  logLine("corvelkit: checkGamePlayInstalled");
  return GameHelperAndroid::checkPackageAppIsPresent("com.google.android.play.games");
}

void SocialHelper::javaLogin() { javaHelper().callStatic("login"); }

void SocialHelper::javaSubmitScore(int score, const std::string& leaderboardId) {
  javaHelper().callStatic("submitScore", score, leaderboardId);
}

void SocialHelper::javaShowLeaderBoard() { javaHelper().callStatic("showLeaderBoard"); }

} // namespace brixo
