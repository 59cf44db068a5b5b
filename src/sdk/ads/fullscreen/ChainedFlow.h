#pragma once

#include "sdk/ads/control/Collaborator.h"
#include "sdk/ads/fullscreen/ShowRequest.h"
#include "sdk/ads/waterfall/LoadCursor.h"

namespace brixo {

/// The second interstitial of a request. Its operations take the placement of the first ad.
class ChainedFlow : public Collaborator {
public:
  using Collaborator::Collaborator;

  /// The request's first ad has started. After a page of native ads, a native ad need not wait.
  void showTogether(const Request& request, int level, bool followsPage);
  /// The request's first ad has ended.
  void showAfterClose(const Request& request);
  void loadFull2(std::string_view placement, int level, const AdCallBack& cb = {});

  /// The network that a show would use now; "" for none, and for the native ads of AdMob and MAX.
  std::string full2WillShow(std::string_view placement, int lv) const;
  bool isFull24Show(std::string_view placement) const;

private:
  struct Terms {
    int level;
    bool isWaitAd;
    /// Seconds for which a native ad is held back.
    int timeNtdl = 0;
    /// The network of the first ad, while that is on the screen.
    std::string netFG;
  };

  bool showFull2(const Request& request, const Terms& terms);
  bool showFull2Circle(const Request& request, const Terms& terms);
  std::vector<int> attemptList() const;
  void onShown(const Request& request, int id, bool isWaitAd);
  void loadFull2Circle(const std::string& placement, const AdCallBack& cb);
  std::optional<int> firstLoaded(const std::string& placement, int pointer) const;

  LoadCursor cursor_{LoadCursor::Overrun::Ends};
};

} // namespace brixo
