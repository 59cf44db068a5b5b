#pragma once

#include "sdk/ads/control/Collaborator.h"
#include "sdk/ads/waterfall/LoadCursor.h"

namespace brixo {

/// Loads rewarded ads ahead of their show, and knows whether one is ready.
class RewardedLoader : public Collaborator {
public:
  using Collaborator::Collaborator;

  /// A load that is refused answers nothing.
  void loadGift4ThisTurn(const std::string& placement, int lv, AdCallBack cb);
  bool isGift4Show(const std::string& placement, bool isAll) const;
  /// Whether the source of this id has an ad in its own format.
  bool isReady(int id, const std::string& placement) const;

  /// Until the first load or failed show of the run.
  bool isFirstShowGift = true;

private:
  void loadGiftCircle(const std::string& placement);

  LoadCursor cursor_{LoadCursor::Overrun::Ends};
  AdCallBack _cbGiftLoad;
};

} // namespace brixo
