#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace brixo {

/// Whether an app-open ad may show now. The ad components clear it around their own ads.
inline bool isAlowShowAppOpenAd = true;

/// Keeps the app-open ad away from a player who comes back from a link that an ad opened. Main thread only.
class AdClickGate {
public:
  /// `linkWait` is how long a click may take to send the app to the background. `logPrefix` begins its log lines;
  /// without one it writes none.
  explicit AdClickGate(float linkWait, std::string logPrefix = {})
      : linkWait_(linkWait), logPrefix_(std::move(logPrefix)) {}

  void onClickAd();
  void onPause(bool paused);

private:
  void giveUpOnLink();
  void allowAfterLink();
  void log(std::string_view line) const;

  float linkWait_;
  std::string logPrefix_;
  /// An ad was clicked, and the app has not come back from its link.
  bool isClickAd = false;
  /// 1 while the click may still open a link.
  int statusClickAd = 0;
  Lifetime lifetime_;
};

/// The gate of all ads that cover the screen or a part of it.
AdClickGate& adClickGate();

} // namespace brixo
