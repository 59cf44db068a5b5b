#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Fields.h"

namespace brixo {

enum class SignInStatus { Success, InternalError, Canceled };

struct LocalPlayer {
  static constexpr auto fields() { return Fields{FIELD(id), FIELD(name), FIELD(pictureUrl)}; }

  std::string id, name, pictureUrl;
};

/// The store's sign-in, leaderboards and achievements. It answers on the main thread, in a later frame.
class GameServices {
public:
  using Answer = std::function<void(bool success)>;

  virtual ~GameServices() = default;

  virtual void activate() = 0;
  virtual void signIn(std::function<void(SignInStatus)> answer) = 0;
  /// None while nobody is signed in.
  virtual std::optional<LocalPlayer> player() = 0;

  virtual void reportScore(int score, const std::string& leaderboardId, Answer answer) = 0;
  virtual void reportProgress(const std::string& achievementId, double progress, Answer answer) = 0;
  virtual void incrementAchievement(const std::string& achievementId, int steps, Answer answer) = 0;
  virtual void showLeaderboards() = 0;
  virtual void showAchievements() = 0;
};

} // namespace brixo
