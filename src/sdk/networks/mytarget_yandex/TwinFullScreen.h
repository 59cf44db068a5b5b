#pragma once

#include <string>

#include "sdk/networks/FullScreenShow.h"
#include "sdk/networks/mytarget_yandex/TwinTraits.h"

namespace brixo {

/// The interstitials or the rewarded ads of a twin adapter. A request tries each unit once, and pauses for a second
/// after the last; further passes try only that one.
class TwinFullScreen {
public:
  /// The two formats of an adapter share `adsIsClick`.
  TwinFullScreen(AdsBase& adapter, const TwinTraits& traits, FullScreenShow::Kind kind, bool& adsIsClick);

  void rebuild(const std::string& ids);
  /// A request while an ad is loading or loaded is dropped unanswered.
  void load(const std::string& pl, AdCallBack cb);
  void tryLoad(const FullRecord& placement);
  bool show(const std::string& pl, float timeDelay, AdCallBack cb);
  void clear();

  void onLoaded();
  void onLoadFailed();
  void onDisplayed();
  void onDisplayFailed(const std::string& error) { show_.onFailed(idLoad_, traits_.word, error); }
  void onClicked();
  void onReward() { show_.onReward(); }
  void onDismissed();

private:
  bool canServe() const;
  const std::string& placementName() const { return isRewarded_ ? AdsBase::PLGiftDefault : AdsBase::PLFullDefault; }
  const TwinEventNames& eventNames() const { return isRewarded_ ? traits_.giftEvents : traits_.fullEvents; }
  std::string showName() const;
  void display();
  void retryAfterPause(const FullRecord& placement);
  FullRecord endAttempt(bool isLoaded) const;
  void attribute(const char* event, const std::string& pl, const char* status) const;

  AdsBase& adapter_;
  const TwinTraits& traits_;
  bool isRewarded_;
  bool& adsIsClick_;
  FullScreenShow show_;
  /// The unit of the last attempt, which every later report names.
  std::string idLoad_;
  /// Rises with every request and rebuild, so that a queued retry can tell that it has been overtaken.
  int request_ = 0;
};

} // namespace brixo
