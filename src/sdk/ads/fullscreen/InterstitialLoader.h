#pragma once

#include "sdk/ads/control/Collaborator.h"
#include "sdk/ads/waterfall/LoadCursor.h"

namespace brixo {

/// Loads interstitials ahead of their show, and knows whether one is ready.
class InterstitialLoader : public Collaborator {
public:
  using Collaborator::Collaborator;

  /// A new load drops the pending callback of the last one unanswered.
  void loadFull4ThisTurn(const std::string& placement, int level, const FullLoadOptions& options);
  bool isFull4Show(const std::string& placement, bool isAll) const;
  /// Without `incluseImg` the lower-floor list does not count.
  bool hasFullLoaded(const std::string& placement, bool incluseImg) const;

private:
  void arm(int level);
  void loadSources(const std::string& placement, int level, const FullLoadOptions& options);
  void loadFullCircle(const std::string& placement, int lv);
  void loadAdmobNative(const std::string& placement);
  bool isReady(int id, const std::string& placement) const;

  LoadCursor cursor_{LoadCursor::Overrun::StartsOver};
  AdCallBack _cbFullLoad;
};

} // namespace brixo
