#pragma once

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "platform/GameServices.h"
#include "sdk/core/SharedInstance.h"

namespace brixo {

enum class LEADER_BOARD_TYPE { TYPE_LEVEL };

/// Hears 1 and the player, or 0 and empty texts.
using LoginCallback =
    std::function<void(int status, const std::string& id, const std::string& name, const std::string& pictureUrl)>;

/// The front of the game services. An operation that is asked for before the sign-in starts it and waits for it; of
/// several, the last one runs.
class SocialHelper : public Component, public SharedInstance<SocialHelper> {
public:
  void authentSocial(LoginCallback onLoginService = {});
  /// To be started by the caller. It gets no answer when a sign-in is running by then.
  Routine authentSocialDelay(LoginCallback onLoginService, float seconds);

  /// "" while nobody is signed in.
  static std::string getImgUrl();
  static void showAvatar(Ref<Image> img, std::function<void(bool)> cb = {});

  void submitScore(LEADER_BOARD_TYPE type, int score);
  void showLeaderBoard();
  void submitArchivement(const std::string& id, double progress);
  void showArchivement();
  void incrementAchievement(const std::string& id, int steps);

  static std::string getLeaderBoardId(LEADER_BOARD_TYPE) { return ""; }
  static bool checkGamePlayInstalled();

private:
  enum class SignIn { Failed = -1, NeverTried, SignedIn, Running };

  struct Operation {
    /// Its log lines are this and a number.
    const char* logStem;
    std::function<void()> action;
    /// It starts the sign-in only for a player who has signed in before.
    bool needsEarlierSignIn = false;
  };

  void onCreate() override;
  void onSignIn(SignInStatus status, const LoginCallback& onLoginService);
  void request(Operation operation);

  // The same services through the Java helper.
  static void javaLogin();
  static void javaSubmitScore(int score, const std::string& leaderboardId);
  static void javaShowLeaderBoard();

  SignIn stateAuthent = SignIn::NeverTried;
  std::function<void()> pending_;
};

} // namespace brixo
