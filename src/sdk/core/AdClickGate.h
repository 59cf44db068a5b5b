#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace brixo {

/// Whether an app-open ad may show now. The ad components clear it around their own ads.
inline bool isAlowShowAppOpenAd = true;

/// What a gate writes to the log at each of its steps; an empty line is not written.
struct AdClickLines {
  std::string_view linkOpened, cameBack, noLink, allowedAgain;
};

/// Keeps the app-open ad away from a player who comes back from a link that an ad opened. Main thread only.
class AdClickGate {
public:
  /// `linkWait` is how long a click may take to send the app to the background.
  explicit AdClickGate(float linkWait, AdClickLines lines = {}) : linkWait_(linkWait), lines_(lines) {}

  void onClickAd();
  void onPause(bool paused);

private:
  void giveUpOnLink();
  void allowAfterLink();
  static void log(std::string_view line);

  float linkWait_;
  AdClickLines lines_;
  /// An ad was clicked, and the app has not come back from its link.
  bool isClickAd = false;
  /// 1 while the click may still open a link.
  int statusClickAd = 0;
  Lifetime lifetime_;
};

/// The gate of all ads that cover the screen or a part of it.
AdClickGate& adClickGate();

} // namespace brixo
