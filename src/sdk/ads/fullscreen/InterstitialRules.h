#pragma once

#include "sdk/ads/control/Collaborator.h"

namespace brixo {

/// Rations the interstitials. Each refusal has an analytics event of its own.
class InterstitialRules : public Collaborator {
public:
  using Collaborator::Collaborator;

  enum Verdict { NoneToday = -1, NotStarted = 0, MayShow = 1, TooSoon = 2, NativeOnly = 3 };

  /// The event of the first rule that refuses the request, or null. It counts the request.
  const char* firstRefusal(const std::string& placement, int level, const FullOptions& options);
  /// The thresholds, the budget and the interval.
  Verdict checkShowFull(const std::string& placement, bool isSplash, int level, bool isCheckDeltaTime, bool isLog);
  bool checkFullWillShow(const std::string& placement, bool isSplash, int level, bool isShowOnPlaying,
                         bool ischecknumover, bool isIncreaseDeltaCall);
  /// Whether a show is near enough for a load to be worth it.
  bool allowsLoad(int level, const FullLoadOptions& options) const;

  void setTimeShowFull();
  /// Keeps interstitials away for `fullDeltaTime4Gift` from now.
  void holdBackAfterRewarded();
  /// With test ads about, only MAX and AdMob's native ad serve, and nothing is chained.
  bool isTestAdMode() const;
  static bool isSplash(std::string_view placement);

  /// Requests since the last show. It begins high, so that the first one passes.
  int deltaloverCountFull = 100;
  /// Carries a met lose rule until an ad shows.
  int fullStoreCountLose = 0;

private:
  const char* removalRefusal() const;
  const char* countRefusal(int level);
  bool passesLoseRule(int level, int countLose);
  const char* thresholdRefusal(int level) const;
  void logThresholds(int level) const;
  int neededRequests(int level) const;
  std::optional<int> todaysInterval() const;
  int64_t intervalOf(const std::string& placement);

  int fullMemLv4CountLose = -1;
};

} // namespace brixo
