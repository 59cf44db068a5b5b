/*
 * Follows an ad click until the app has gone to a link and come back, or until the wait runs out.
 * A click blocks app-open ads; `onPause` then sees the app leave and return, while `giveUpOnLink`
 * covers a click that opens nothing.
 */
#include "sdk/core/AdClickGate.h"

#include "base/Log.h"
#include "engine/time/Scheduler.h"

namespace brixo {

AdClickGate& adClickGate() {
  static AdClickGate gate(2.5f, {.linkOpened = "corvelkit: sdkmanager ad click openLink",
                                 .cameBack = "corvelkit: sdkmanager ad click return",
                                 .noLink = "corvelkit: sdkmanager ad click but not openLink",
                                 .allowedAgain = "corvelkit: sdkmanager set allow openad after open link"});
  return gate;
}

void AdClickGate::onClickAd() {
  isClickAd = true;
  statusClickAd = 1;
  isAlowShowAppOpenAd = false;
  scheduler().after(lifetime_, linkWait_, [this] { giveUpOnLink(); });
}

void AdClickGate::onPause(bool paused) {
  // Pauses that follow no click, or come after the wait has ended, are ignored.
  if (!isClickAd || (paused && statusClickAd != 1)) return;
  statusClickAd = 0;
  if (paused) return log(lines_.linkOpened);
  isClickAd = false;
  log(lines_.cameBack);
  // The block outlasts the return by 0.35 seconds, so an app-open ad triggered by the return
  // itself is still held back.
  scheduler().after(lifetime_, 0.35f, [this] { allowAfterLink(); });
}

void AdClickGate::giveUpOnLink() {
  // If the app has already left, the state is 0 and this late timer must not lift the block.
  if (statusClickAd != 1) return;
  statusClickAd = 0;
  isClickAd = false;
  isAlowShowAppOpenAd = true;
  log(lines_.noLink);
}

void AdClickGate::allowAfterLink() {
  isAlowShowAppOpenAd = true;
  log(lines_.allowedAgain);
}

void AdClickGate::log(std::string_view line) {
  if (!line.empty()) logLine(line);
}

} // namespace brixo
