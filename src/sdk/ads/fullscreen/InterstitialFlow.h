#pragma once

#include <vector>

#include "sdk/ads/control/Collaborator.h"
#include "sdk/ads/fullscreen/ShowRequest.h"

namespace brixo {

/// Takes an interstitial request from its decision to the start of an ad.
class InterstitialFlow : public Collaborator {
public:
  using Collaborator::Collaborator;

  bool showFull(const std::string& placement, int level, const FullOptions& options);
  /// The network that a show from these lists would use; "" for none or for AdMob's native ad.
  std::string fullWillShow(const std::string& placement, const StepShow& stepShow);
  /// The clocks and the overlay for a first or a chained interstitial that has started.
  void whenShowFullOk(bool isWaitAd, bool isSetTimeFull, bool isFullImgReTime);

  /// The level of the last accepted request.
  int levelCurr4Full = 0;

private:
  /// The sources to try, of which the first `rotationLength` move the rotation on.
  struct Attempts {
    std::vector<int> ids;
    size_t rotationLength = 0;
  };

  bool start(const Request& request, int level, int typeShowImg);
  void onNothingShown(const ShowRequest& request, int level);
  void onShown(const Request& request);
  bool showFullCircle(const Request& request, const Attempts& attempts, bool isDelayShow);
  Attempts attemptsFor(int typeShowImg, const StepShow& lists);
  Attempts testAdAttempts();
  bool tryShow(const Request& request, int id, bool isDelayShow);
  void logShown(int typeShow);

  /// The rotation of the test-ad mode; -1 until that mode first runs.
  int idxFullShowCircle4Skip = -1;
};

} // namespace brixo
