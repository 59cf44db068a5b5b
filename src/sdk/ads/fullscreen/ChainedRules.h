#pragma once

#include "sdk/ads/control/Collaborator.h"
#include "sdk/ads/fullscreen/ShowRequest.h"

namespace brixo {

/// When a second interstitial may follow a first ad. `isFull` says whether that is an interstitial or a rewarded ad.
class ChainedRules : public Collaborator {
public:
  using Collaborator::Collaborator;

  enum Verdict { SwitchedOff = -2, NoneToday = -1, NotStarted = 0, MayShow = 1, WorthLoading = 2 };

  bool mayFollow(bool isFull) const { return (cf.fullFlagFor2vscl & (isFull ? 1 : 2)) != 0; }
  bool comesTogetherWith(bool isFull) const { return cf.full2TypeShow == 3 || cf.full2TypeShow == (isFull ? 1 : 2); }
  bool comesAfter(bool isFull) const { return cf.full2TypeShow == 6 || cf.full2TypeShow == (isFull ? 4 : 5); }

  /// The event that says why no ad is chained to the start of this request, or null.
  const char* togetherRefusal(const ShowRequest& request) const;
  /// The event of a state that keeps all chained ads away, or null.
  const char* firstRefusal(const ShowRequest& request) const;
  /// A load (`is4Load` 1) looks one level ahead.
  Verdict checkShowFull2(int level, int is4Load, bool isLog) const;
  /// The every-n-th rule. It counts the request.
  bool passesCount();
  static bool isLowMemory();
  /// Whether two names of ad sources mean the same network.
  static bool checkAdShowIsSame(std::string_view namefg1, std::string_view fullgiftadnet);

  int deltaloverCountFull2 = 100;
};

} // namespace brixo
