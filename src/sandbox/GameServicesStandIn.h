/*
 * Declares game services that need a successful signIn before reports can succeed, with player_ as
 * the state that links the two.
 */
#pragma once

#include "base/Service.h"
#include "platform/GameServices.h"
#include "sandbox/StandIn.h"

namespace brixo {

/// The game services, from the settings under "gameServices". Calls are traced as `services` lines.
class GameServicesStandIn : public StandIn, public GameServices {
public:
  explicit GameServicesStandIn(Sandbox& sandbox);

  void activate() override;
  void signIn(std::function<void(SignInStatus)> answer) override;
  // Empty until a sign-in succeeds; during a repeated sign-in the previous player stays until the
  // attempt is settled.
  std::optional<LocalPlayer> player() override { return player_; }
  void reportScore(int score, const std::string& leaderboardId, Answer answer) override;
  void reportProgress(const std::string& achievementId, double progress, Answer answer) override;
  void incrementAchievement(const std::string& achievementId, int steps, Answer answer) override;
  void showLeaderboards() override;
  void showAchievements() override;

private:
  double delay() const;
  SignInStatus signInOutcome() const;
  // Traces the call at once; the answer follows after the delay.
  void report(const std::string& call, Answer answer);

  Sandbox& sandbox_;
  std::optional<LocalPlayer> player_;
  Provided<GameServices> provided_{*this};
};

} // namespace brixo
